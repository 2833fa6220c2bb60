#pragma once

#include <string>

// The separators used to read and write numbers. The app sets the current
// culture once at start from the system locale.
struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static const NumberCulture &Current();
    static void SetCurrent(const NumberCulture &culture);
    static NumberCulture Invariant();
};
