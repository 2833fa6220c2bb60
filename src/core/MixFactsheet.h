#pragma once

#include "core/CostEntityType.h"
#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "core/WeightValute.h"

#include <cstdint>
#include <string>

// A blend of fragrance oils or waxes.
class MixFactsheet {
public:
    // Currency and units from the configuration cache; no ingredients.
    MixFactsheet();

    std::int32_t Id = 0;
    std::string Name = "New Mix";
    CostItemList CostItems;
    CostValuteEnum CostValute = CostValuteEnum::Euro;
    WeightValute CostWeightValute = WeightValute::Gram;   // unit of the blend's price per weight
    WeightValute ResultWeightValute = WeightValute::Gram; // unit of ResultValue
    double ResultValue = 0;                               // batch weight to make
    CostEntityType MixWeightType = CostEntityType::W_FragranceOils;
};
