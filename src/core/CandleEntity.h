#pragma once

#include "core/WeightValute.h"

#include <cstdint>
#include <string>

// The candle being costed.
struct CandleEntity {
    std::int32_t Id = 0;
    std::string Name = "New candle";
    double Weight = 0; // net weight of one candle (wax plus oil), in WeightType
    double Price = 0;  // cost of one candle as last calculated
    WeightValute WeightType = WeightValute::Gram;
    double OilPercentage = 0; // fragrance load, in percent of the wax weight
};
