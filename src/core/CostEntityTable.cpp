/*
 * Finds the fixed texts of an item kind in a constant array indexed by the kind's number. The
 * unassigned number and numbers outside the array share one fallback entry. The returned
 * references point to static data and stay valid for the whole run.
 */
#include "core/CostEntityTable.h"

#include <array>

namespace {

constexpr CostEntityTexts kUnknown{"--", "None", "--", ""};

// Indexed by CostEntityType value; 10 is not a kind.
constexpr std::array<CostEntityTexts, CostEntityTypeEnd> kKinds{{
    {"None", "--", "--", ""},
    {"Wax", "None", "Wax", "EntityIcons/wax_icon"},
    {"Fragrance oil", "None", "FO", "EntityIcons/oils_icon"},
    {"Jars", "Jar", "--", "EntityIcons/jars_icon"},
    {"Wicks", "Wick", "--", "EntityIcons/wicks_icon"},
    {"Lids", "Lid", "--", "EntityIcons/lids_icon"},
    {"Labels", "Label", "--", "EntityIcons/lables_icon"},
    {"Thanks card", "Card", "--", "EntityIcons/thankCard_icon"},
    {"Box", "Box", "--", "EntityIcons/box_icon"},
    {"Wick Sticker", "Wick Sticker", "--", "EntityIcons/wickStick_icon"},
    kUnknown,
    {"Labor", "Candle", "--", "EntityIcons/labor_icon"},
    {"Additional", "Additional", "--", "EntityIcons/additionalCost_icon"},
}};

} // namespace

const CostEntityTexts &CostEntityTextsOf(CostEntityType type)
{
    const int index = static_cast<int>(type);
    // The underlying type is signed, so both ends are tested: 12 is the last row, while 13 and -1
    // give the fallback.
    if (index < 0 || index >= CostEntityTypeEnd)
        return kUnknown;
    return kKinds[static_cast<std::size_t>(index)];
}
