// Typed numbers: any text either parses to a finite number or fails and leaves
// the value alone, in double and in single precision, in every culture.
#include "FuzzCultures.h"

#include "core/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NumberCulture &culture = fuzzCulture(data[0]);
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    double value = 7;
    const bool parsed = NumberText::TryParse(text, value, culture);
    if (parsed && !std::isfinite(value))
        std::abort(); // typed text never becomes an infinity or NaN
    if (!parsed && value != 7)
        std::abort(); // a failed parse leaves the value alone
    if (NumberText::Parse(text, culture) != (parsed ? value : 0.0))
        std::abort(); // and 0 for the callers when it fails

    float single = 7;
    const bool parsedSingle = NumberText::TryParseSingle(text, single, culture);
    if (parsedSingle && !std::isfinite(single))
        std::abort();
    if (!parsedSingle && single != 7)
        std::abort();
    // The same grammar: what a float reads, a double reads too, to the same
    // number within the float's precision.
    if (parsedSingle && !parsed)
        std::abort();
    if (parsedSingle && std::fabs(static_cast<double>(single) - value) > std::fabs(value) * 1e-7 + 1e-45)
        std::abort();
    return 0;
}
