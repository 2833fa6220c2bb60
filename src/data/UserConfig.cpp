#include "data/UserConfig.h"

#include "data/CostEntityNames.h"

#include <cstdint>
#include <string_view>

namespace {

using platform::orm::Column;
using platform::orm::ColumnType;
using platform::orm::SqlValue;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::int64_t integerOf(const SqlValue &value)
{
    return std::get<std::int64_t>(value);
}

// The numbers index tables on every screen, so a value from the file that
// names no unit or currency falls back to the default.
::WeightValute weightValuteOf(std::int64_t value)
{
    if (value < 0 || value >= WeightValuteCount)
        return ::WeightValute::Gram;
    return static_cast<::WeightValute>(value);
}

CostValuteEnum costValuteOf(std::int64_t value)
{
    if (value < 0 || value >= CostValuteCount)
        return CostValuteEnum::Euro;
    return static_cast<CostValuteEnum>(value);
}

} // namespace

std::vector<CostEntityType> UserConfig::DefaultCostItemsToString() const
{
    std::vector<CostEntityType> kinds;
    std::string_view rest = DefaultCostFactsheet;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view piece = trimmed(rest.substr(0, comma));
        if (!piece.empty()) {
            const auto kind = CostEntityNames::FromName(piece);
            if (kind && *kind != CostEntityType::None)
                kinds.push_back(*kind);
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return kinds;
}

const platform::orm::Table<UserConfig> &UserConfig::table()
{
    static const platform::orm::Table<UserConfig> table{
        "UserConfig",
        {
            Column<UserConfig>{
                "Id", ColumnType::Integer, true,
                [](const UserConfig &r) -> SqlValue { return std::int64_t{r.Id}; },
                [](UserConfig &r, const SqlValue &v) { r.Id = static_cast<int>(integerOf(v)); }},
            Column<UserConfig>{
                "WeightValute", ColumnType::Integer, false,
                [](const UserConfig &r) -> SqlValue { return std::int64_t{static_cast<std::int32_t>(r.WeightValute)}; },
                [](UserConfig &r, const SqlValue &v) { r.WeightValute = weightValuteOf(integerOf(v)); }},
            Column<UserConfig>{
                "CostValute", ColumnType::Integer, false,
                [](const UserConfig &r) -> SqlValue { return std::int64_t{static_cast<std::int32_t>(r.CostValute)}; },
                [](UserConfig &r, const SqlValue &v) { r.CostValute = costValuteOf(integerOf(v)); }},
            Column<UserConfig>{
                "DefaultCostFactsheet", ColumnType::Varchar, false,
                [](const UserConfig &r) -> SqlValue { return r.DefaultCostFactsheet; },
                [](UserConfig &r, const SqlValue &v) { r.DefaultCostFactsheet = std::get<std::string>(v); }},
            Column<UserConfig>{
                "DefaultCostPerHour", ColumnType::Float, false,
                [](const UserConfig &r) -> SqlValue { return r.DefaultCostPerHour; },
                [](UserConfig &r, const SqlValue &v) { r.DefaultCostPerHour = std::get<double>(v); }},
        }};
    return table;
}
