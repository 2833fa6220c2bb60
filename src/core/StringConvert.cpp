/*
 * Turns units, currencies, item kinds, numbers and durations into display text. The enum functions
 * copy table entries into owned strings, and FromString searches the same item table in reverse.
 * The number functions first bring a double into a range where scaling and integer casts are
 * defined, and only then format it. No state is kept between calls.
 */
#include "core/StringConvert.h"

#include "core/CostEntityTable.h"
#include "core/CurrencyTable.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::array<std::string_view, WeightValuteCount> kUnitAbbreviations{"g", "kg", "oz", "lb"};

// Exact powers of ten for the decimals that rounding can honour in a double.
constexpr std::array<double, 16> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// From here on a double has no fraction digits, and scaling it could overflow.
constexpr double kNoFractionLimit = 1e16;

// Truncates toward zero into 32 bits; out-of-range values saturate and NaN reads 0.
std::int32_t toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    // Both 32-bit limits are exact in a double, so these comparisons are precise. Without them the
    // cast below would be undefined behaviour for larger values.
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Rounds to `decimals` places with ties to even (the default rounding mode).
double roundToDecimals(double value, int decimals)
{
    // The negated comparison also catches NaN, which compares false with everything, so NaN and
    // infinities come back unchanged.
    if (!(std::fabs(value) < kNoFractionLimit))
        return value;
    // decimals must be 0 to 15, as nothing here checks the index; DoubleToString caps it.
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    // With 2 decimals, 0.125 becomes 12.5, rounds to the even 12 and gives 0.12, while 0.375
    // becomes 37.5 and gives 0.38.
    return std::nearbyint(value * scale) / scale;
}

} // namespace

std::string StringConvert::ToString(WeightValute type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= WeightValuteCount)
        return std::string(kUnitAbbreviations[0]);
    return std::string(kUnitAbbreviations[static_cast<std::size_t>(index)]);
}

std::string StringConvert::ToString(WeightValute type, int index)
{
    if (type == WeightValute::Ounc)
        return index == 1 ? "oz" : "lb";
    return index == 1 ? "g" : "Kg";
}

std::string StringConvert::ToString(CostValuteEnum type)
{
    return std::string(CurrencyTextOf(type).symbol);
}

std::string StringConvert::ToCurrencyCode(CostValuteEnum type)
{
    return std::string(CurrencyTextOf(type).code);
}

std::string StringConvert::TypeToString(CostEntityType type)
{
    return std::string(CostEntityTextsOf(type).name);
}

std::string StringConvert::ToValuteString(CostEntityType type)
{
    return std::string(CostEntityTextsOf(type).perPiece);
}

std::string StringConvert::ToMixReportType(CostEntityType type)
{
    return std::string(CostEntityTextsOf(type).mixReport);
}

CostEntityType StringConvert::FromString(std::string_view typeString)
{
    constexpr int unassigned = 10;
    for (int value = 0; value < CostEntityTypeEnd; ++value) {
        const auto type = static_cast<CostEntityType>(value);
        // Value 10 is passed over even if its table name matches, so it cannot be returned as a
        // kind.
        if (value != unassigned && CostEntityTextsOf(type).name == typeString)
            return type;
    }
    return CostEntityType::None;
}

std::string StringConvert::DoubleToString(double value, int decimals)
{
    if (std::isnan(value))
        return std::string(NumberText::NotANumberText);
    // Rounding comes before the truncating conversion: 2.5 gives "2" and 3.5 gives "4". Negative
    // decimals take this path too.
    if (decimals <= 0)
        return std::to_string(toInt32(std::nearbyint(value)));
    const double rounded = roundToDecimals(value, std::min(decimals, static_cast<int>(kPowersOfTen.size()) - 1));
    return NumberText::General(rounded);
}

std::string StringConvert::GetTimeString(double minutes)
{
    // The fraction is dropped before the split, so 135.9 becomes 135, then 2 hours and 15 minutes.
    const std::int32_t wholeMinutes = toInt32(minutes);
    const std::int32_t hours = std::max(wholeMinutes / 60, 0);
    // The remainder takes the sign of the dividend: -5 leaves -5 here, which is raised to 0.
    const std::int32_t rest = std::max(wholeMinutes % 60, 0);
    return std::to_string(hours) + " " + std::to_string(rest);
}
