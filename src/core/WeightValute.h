#pragma once

#include <cstdint>

// Weight unit. Stored in the configuration row and used as a table index.
enum class WeightValute : std::int32_t {
    Gram = 0,
    Kilo = 1,
    Ounc = 2,
    Pound = 3,
};

inline constexpr int WeightValuteCount = 4;
