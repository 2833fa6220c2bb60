#pragma once

#include "core/CostEntityType.h"
#include "core/CostValuteEnum.h"
#include "core/WeightValute.h"

#include <array>

// Lists and cycles of the enumerations.
class Utils {
public:
    Utils() = delete;

    // Every kind except None, in value order. Each call refills and returns the
    // same array.
    static const std::array<CostEntityType, 11> &GetAllTypes();

    // The next value, wrapping to the first after the last (and for any value
    // outside the enumeration).
    static WeightValute GetNextWeightValute(WeightValute type);
    static CostValuteEnum GetNextCostValute(CostValuteEnum type);

    // Weight for wax and fragrance oil, Quantity for everything else.
    static CostItemType CostEntityToItemType(CostEntityType type);
};
