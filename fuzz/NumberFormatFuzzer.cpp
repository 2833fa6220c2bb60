// Number texts for the screen: any double formats without crashing; a finite
// one reads back, in the same culture, as the number it shows.
#include "FuzzCultures.h"

#include "core/NumberText.h"
#include "core/StringConvert.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Below this, rounding to 15 significant digits stays within the range of a
// double: the text of a larger value may read as a number too large to parse.
constexpr double kRoundTripLimit = 1.79769313486231e308;

// How far the text of a custom format may be from the value: half a unit of
// the last decimal shown, plus the rounding to 15 significant digits first.
double customTolerance(double value, int decimals)
{
    return 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-14;
}

// 15 significant digits: within a relative 5e-15, or one step of the
// smallest subnormal.
double generalTolerance(double value)
{
    return std::fabs(value) * 1e-14 + 5e-324;
}

void expectReadsBack(const std::string &text, double value, double tolerance, const NumberCulture &culture)
{
    double read = 0;
    if (!NumberText::TryParse(text, read, culture) || std::fabs(read - value) > tolerance)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(double) + 1)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const NumberCulture &culture = fuzzCulture(data[sizeof value]);
    const int labelDecimals = size > sizeof value + 1 ? data[sizeof value + 1] % 8 : 3;

    struct Custom {
        const char *format;
        int decimals;
    };
    for (const Custom custom : {Custom{"0.##", 2}, Custom{"0.00", 2}, Custom{"0.####", 4}}) {
        const std::string text = NumberText::Format(value, custom.format, culture);
        if (std::isnan(value)) {
            if (text != NumberText::NotANumberText)
                std::abort();
            continue;
        }
        if (std::isinf(value)) {
            if (text != (value > 0 ? "∞" : "-∞"))
                std::abort();
            continue;
        }
        if (text.find(culture.groupSeparator) != std::string::npos)
            std::abort();
        if (std::fabs(value) < kRoundTripLimit) {
            // Never a minus before a number that shows as zero ("-0", "-0.00").
            if (text[0] == '-' && NumberText::Parse(text, culture) == 0)
                std::abort();
            expectReadsBack(text, value, customTolerance(value, custom.decimals), culture);
        }
        // "0.00" always shows exactly two decimals.
        const std::size_t point = text.find(culture.decimalSeparator);
        if (std::string(custom.format) == "0.00"
            && (point == std::string::npos || text.size() - point - culture.decimalSeparator.size() != 2))
            std::abort();
    }

    const std::string general = NumberText::General(value, culture);
    if (std::fabs(value) < kRoundTripLimit)
        expectReadsBack(general, value, generalTolerance(value), culture);

    // A row label: rounded to the decimals, then the general format. It reads
    // back as the value rounded to those decimals (a 32-bit integer for none).
    NumberCulture::SetCurrent(culture);
    const std::string label = StringConvert::DoubleToString(value, labelDecimals);
    if (std::isfinite(value) && labelDecimals > 0 && std::fabs(value) < 1e15)
        expectReadsBack(label, value, customTolerance(value, labelDecimals), culture);
    if (std::isfinite(value) && labelDecimals == 0 && std::fabs(value) < 2e9)
        expectReadsBack(label, value, 0.5 + 1e-9, culture);
    return 0;
}
