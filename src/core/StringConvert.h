#pragma once

#include "core/CostEntityType.h"
#include "core/CostValuteEnum.h"
#include "core/WeightValute.h"

#include <string>
#include <string_view>

// Display texts of units, currencies and item kinds, and the number and time
// texts of row labels.
class StringConvert {
public:
    StringConvert() = delete;

    // "g", "kg", "oz", "lb"; unknown units read "g".
    static std::string ToString(WeightValute type);
    // Label of a unit system on the settings screen: Ounc is imperial, every
    // other unit metric; index 1 is the small unit, any other the large one.
    static std::string ToString(WeightValute type, int index);
    static std::string ToString(CostValuteEnum type);
    static std::string ToCurrencyCode(CostValuteEnum type);

    static std::string TypeToString(CostEntityType type);
    static std::string ToValuteString(CostEntityType type);
    static std::string ToMixReportType(CostEntityType type);
    // The kind whose TypeToString name equals the text exactly; None otherwise.
    static CostEntityType FromString(std::string_view typeString);

    // value rounded to `decimals` places, ties to even, in the general format of
    // the current culture. With 0 decimals, the 32-bit integer text. A value
    // that is not a number shows NumberText::NotANumberText.
    static std::string DoubleToString(double value, int decimals);
    // Whole minutes as "<hours> <minutes>", e.g. "2 15"; negative parts read 0.
    static std::string GetTimeString(double minutes);
};
