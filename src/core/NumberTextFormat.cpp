#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kSignificantDigits = 15;

// The 15 significant digits of a finite, non-zero magnitude:
// value = d.dddddddddddddd x 10^exponent.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits significantDigits(double magnitude)
{
    // "d.ddddddddddddddde-xx": the first digit, the point, the other fourteen.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    const char *e = std::find(buffer, result.ptr, 'e');

    SignificantDigits out;
    out.digits.push_back(buffer[0]);
    if (e - buffer > 2)
        out.digits.append(buffer + 2, static_cast<std::size_t>(e - buffer - 2));
    const char *exponent = e + 1;
    if (exponent < result.ptr && *exponent == '+')
        ++exponent;
    std::from_chars(exponent, result.ptr, out.exponent);
    return out;
}

std::optional<std::string> nonFiniteText(double value)
{
    if (std::isnan(value))
        return std::string(NumberText::NotANumberText);
    if (std::isinf(value))
        return std::string(value > 0 ? "∞" : "-∞");
    return std::nullopt;
}

struct CustomFormat {
    int maxDecimals = 0;
    int minDecimals = 0;
};

// Reads the decimals of a pattern like "0.0#": '0' always shown, '#' only when not zero.
CustomFormat readFormat(std::string_view format)
{
    CustomFormat out;
    const std::size_t point = format.find('.');
    if (point == std::string_view::npos)
        return out;
    for (char ch : format.substr(point + 1)) {
        if (ch != '0' && ch != '#')
            break;
        ++out.maxDecimals;
        if (ch == '0')
            out.minDecimals = out.maxDecimals;
    }
    return out;
}

// Rounds the decimal digits "<integer><fraction>" half away from zero so that
// `decimals` fraction digits remain. Returns the new integer digit count.
std::size_t roundDigits(std::string &digits, std::size_t integerDigits, int decimals)
{
    const std::size_t cut = integerDigits + static_cast<std::size_t>(decimals);
    if (digits.size() <= cut) {
        digits.append(cut - digits.size(), '0');
        return integerDigits;
    }
    const bool roundUp = digits[cut] >= '5';
    digits.resize(cut);
    if (!roundUp)
        return integerDigits;
    for (std::size_t i = cut; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return integerDigits;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return integerDigits + 1;
}

} // namespace

namespace NumberText {

std::string Format(double value, std::string_view format, const NumberCulture &c)
{
    if (auto text = nonFiniteText(value))
        return *text;

    const CustomFormat pattern = readFormat(format);
    std::string digits = "0";
    std::size_t integerDigits = 1;
    if (value != 0) {
        const SignificantDigits significant = significantDigits(std::fabs(value));
        if (significant.exponent >= 0) {
            digits = significant.digits;
            integerDigits = static_cast<std::size_t>(significant.exponent) + 1;
            if (digits.size() < integerDigits)
                digits.append(integerDigits - digits.size(), '0');
        } else {
            digits = std::string(static_cast<std::size_t>(-significant.exponent), '0') + significant.digits;
        }
    }
    integerDigits = roundDigits(digits, integerDigits, pattern.maxDecimals);

    // The integer digits without leading zeros (one at least), then the
    // fraction without the trailing zeros past the ones always shown.
    std::size_t integerStart = 0;
    while (integerStart + 1 < integerDigits && digits[integerStart] == '0')
        ++integerStart;
    std::size_t fractionEnd = digits.size();
    const std::size_t shownEnd = integerDigits + static_cast<std::size_t>(pattern.minDecimals);
    while (fractionEnd > shownEnd && digits[fractionEnd - 1] == '0')
        --fractionEnd;

    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text;
    text.reserve(fractionEnd - integerStart + c.decimalSeparator.size() + 1);
    if (value < 0 && !allZero)
        text += '-';
    text.append(digits, integerStart, integerDigits - integerStart);
    if (fractionEnd > integerDigits) {
        text += c.decimalSeparator;
        text.append(digits, integerDigits, fractionEnd - integerDigits);
    }
    return text;
}

std::string General(double value, const NumberCulture &c)
{
    if (auto text = nonFiniteText(value))
        return *text;
    if (value == 0)
        return "0";

    SignificantDigits significant = significantDigits(std::fabs(value));
    std::string &digits = significant.digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = significant.exponent;

    std::string text = value < 0 ? "-" : "";
    if (exponent >= kSignificantDigits || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += c.decimalSeparator + digits.substr(1);
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        text += exponent < 0 ? "E-" : "E+";
        text += std::string(exponentDigits.size() < 2 ? 1 : 0, '0') + exponentDigits;
    } else if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < integerDigits)
            digits.append(integerDigits - digits.size(), '0');
        text += digits.substr(0, integerDigits);
        if (digits.size() > integerDigits)
            text += c.decimalSeparator + digits.substr(integerDigits);
    } else {
        text += "0" + c.decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

double CutDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (value == 0)
        return 0;
    const SignificantDigits significant = significantDigits(std::fabs(value));
    // The leading digits that stand before the cut; none means less than one unit there.
    const int kept = std::min(significant.exponent + 1 + decimals, kSignificantDigits);
    if (kept <= 0)
        return 0;
    const std::string text = significant.digits.substr(0, static_cast<std::size_t>(kept)) + 'e'
        + std::to_string(significant.exponent + 1 - kept);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (magnitude == 0)
        return 0;
    return value < 0 ? -magnitude : magnitude;
}

} // namespace NumberText
