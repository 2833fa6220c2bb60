/*
 * Lists, cycles and classifies enumeration values through their integers. The cycling relies on
 * values that run from 0 to the count minus one without gaps.
 */
#include "core/Utils.h"

#include "core/CostEntityTable.h"

namespace {

int nextInCycle(int value, int count)
{
    const int next = value + 1;
    // With a count of 4, 3 steps to 4 and wraps to 0; -5 steps to -4 and also gives 0.
    return (next < 0 || next >= count) ? 0 : next;
}

} // namespace

const std::array<CostEntityType, 11> &Utils::GetAllTypes()
{
    // The size must cover every value the loop below stores, so a new kind needs a larger array.
    static std::array<CostEntityType, 11> tempArray{};
    constexpr int unassigned = 10;
    std::size_t index = 0;
    for (int value = static_cast<int>(CostEntityType::None) + 1; value < CostEntityTypeEnd; ++value) {
        if (value != unassigned)
            tempArray[index++] = static_cast<CostEntityType>(value);
    }
    return tempArray;
}

WeightValute Utils::GetNextWeightValute(WeightValute type)
{
    return static_cast<WeightValute>(nextInCycle(static_cast<int>(type), WeightValuteCount));
}

CostValuteEnum Utils::GetNextCostValute(CostValuteEnum type)
{
    return static_cast<CostValuteEnum>(nextInCycle(static_cast<int>(type), CostValuteCount));
}

CostItemType Utils::CostEntityToItemType(CostEntityType type)
{
    if (type == CostEntityType::W_Wax || type == CostEntityType::W_FragranceOils)
        return CostItemType::Weight;
    return CostItemType::Quantity;
}
