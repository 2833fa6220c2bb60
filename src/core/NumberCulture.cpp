/*
 * Keeps one process-wide culture, invariant until SetCurrent overwrites it in place, so references
 * from Current see the change.
 */
#include "core/NumberCulture.h"

namespace {
NumberCulture &current()
{
    // Built on first use, so it is ready even during static initialisation.
    static NumberCulture culture = NumberCulture::Invariant();
    return culture;
}
} // namespace

const NumberCulture &NumberCulture::Current()
{
    return current();
}

void NumberCulture::SetCurrent(const NumberCulture &culture)
{
    current() = culture;
}

NumberCulture NumberCulture::Invariant()
{
    return NumberCulture{".", ","};
}
