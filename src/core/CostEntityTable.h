#pragma once

#include "core/CostEntityType.h"

#include <string_view>

// The fixed texts of an item kind.
struct CostEntityTexts {
    std::string_view name;      // kind name, also read back by StringConvert::FromString
    std::string_view perPiece;  // what one unit of a quantity item is
    std::string_view mixReport; // label on a mix sheet
    std::string_view iconPath;  // resource path of the icon, empty for no picture
};

// Value 10 and values outside the enumeration read as "--" / "None" / "--" with no icon.
const CostEntityTexts &CostEntityTextsOf(CostEntityType type);

// One past the largest kind value.
inline constexpr int CostEntityTypeEnd = static_cast<int>(CostEntityType::Q_AdditionalCost) + 1;
