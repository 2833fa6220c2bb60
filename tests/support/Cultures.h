#pragma once

#include "core/NumberCulture.h"

#include <gtest/gtest.h>

inline NumberCulture dotCulture()
{
    return NumberCulture{".", ","};
}

inline NumberCulture commaCulture()
{
    return NumberCulture{",", "."};
}

// Makes a culture current for one test and restores the previous one.
class CurrentCultureScope {
public:
    explicit CurrentCultureScope(const NumberCulture &culture)
        : m_previous(NumberCulture::Current())
    {
        NumberCulture::SetCurrent(culture);
    }
    ~CurrentCultureScope() { NumberCulture::SetCurrent(m_previous); }

private:
    NumberCulture m_previous;
};
