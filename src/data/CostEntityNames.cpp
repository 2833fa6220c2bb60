/*
 * Translates item kinds to their stored names and back by scanning one table in both directions,
 * which keeps the two functions inverse to each other.
 */
#include "data/CostEntityNames.h"

#include <array>
#include <utility>

namespace CostEntityNames {
namespace {

// These strings are matched against stored text, so a changed spelling makes FromName return no
// kind for rows that hold the old one.
constexpr std::array<std::pair<CostEntityType, std::string_view>, 12> kNames{{
    {CostEntityType::None, "None"},
    {CostEntityType::W_Wax, "W_Wax"},
    {CostEntityType::W_FragranceOils, "W_FragranceOils"},
    {CostEntityType::Q_Jars, "Q_Jars"},
    {CostEntityType::Q_Wicks, "Q_Wicks"},
    {CostEntityType::Q_Lids, "Q_Lids"},
    {CostEntityType::Q_Labels, "Q_Labels"},
    {CostEntityType::Q_ThanksCart, "Q_ThanksCart"},
    {CostEntityType::Q_Box, "Q_Box"},
    {CostEntityType::Q_WickStick, "Q_WickStick"},
    {CostEntityType::Q_Labor, "Q_Labor"},
    {CostEntityType::Q_AdditionalCost, "Q_AdditionalCost"},
}};

} // namespace

std::string_view ToName(CostEntityType type)
{
    for (const auto &[kind, name] : kNames) {
        if (kind == type)
            return name;
    }
    return {};
}

std::optional<CostEntityType> FromName(std::string_view name)
{
    for (const auto &[kind, known] : kNames) {
        if (known == name)
            return kind;
    }
    // No value, rather than None, keeps an unknown name distinct from the stored name "None".
    return std::nullopt;
}

} // namespace CostEntityNames
