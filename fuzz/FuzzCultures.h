#pragma once

#include "core/NumberCulture.h"

#include <cstddef>
#include <cstdint>

// The cultures the fuzzers read and write numbers in: dot and comma decimals,
// and the groups of French (a no-break space) and Swiss German (an apostrophe).
inline const NumberCulture &fuzzCulture(std::uint8_t choice)
{
    static const NumberCulture cultures[] = {
        {".", ","},
        {",", "."},
        {",", "\u00A0"},
        {".", "'"},
    };
    return cultures[choice % (sizeof cultures / sizeof cultures[0])];
}
