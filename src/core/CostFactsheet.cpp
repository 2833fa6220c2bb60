/*
 * Builds a cost sheet from a list of kinds and answers queries about its items. The constructors
 * all end in the one that takes a vector, which reads currency and weight unit from
 * ConfiguredDefaults and makes one item per kind. The queries scan CostItems in order, and
 * GetEntitiesValue leaves it to itemValue to choose the right figure for the kind.
 */
#include "core/CostFactsheet.h"

#include "core/ConfiguredDefaults.h"

#include <algorithm>

namespace {

double itemValue(const CostItem &item, CostEntityType type)
{
    // Each enumerator has a case and there is no default, so a compiler's switch warning can point
    // out a kind added later.
    switch (type) {
    case CostEntityType::None:
    case CostEntityType::Q_Jars:
    case CostEntityType::Q_Wicks:
    case CostEntityType::Q_Lids:
    case CostEntityType::Q_Labels:
    case CostEntityType::Q_ThanksCart:
    case CostEntityType::Q_Box:
    case CostEntityType::Q_WickStick:
        return item.PerItem();
    // For weight kinds this is a price per unit of weight, not a cost per candle;
    // Calcs::GetFullWeightCost applies share and weight.
    case CostEntityType::W_Wax:
    case CostEntityType::W_FragranceOils:
        return item.PerUnit();
    case CostEntityType::Q_Labor:
        return item.LaborValue();
    case CostEntityType::Q_AdditionalCost:
        return item.Price;
    }
    return 0; // value 10 and values outside the enumeration
}

} // namespace

CostFactsheet::CostFactsheet()
    : CostFactsheet(ConfiguredDefaults::Current().DefaultCostFactsheet())
{}

CostFactsheet::CostFactsheet(const std::shared_ptr<std::vector<CostEntityType>> &entities)
    : CostFactsheet(entities ? *entities : std::vector<CostEntityType>{})
{}

CostFactsheet::CostFactsheet(const std::vector<CostEntityType> &entities)
    : CostValute(ConfiguredDefaults::Current().CostValute())
    , Candle(std::make_shared<CandleEntity>())
{
    Candle->WeightType = ConfiguredDefaults::Current().WeightValute();
    // A kind listed twice gives two items. All of them start with id 0, so the id does not tell
    // new items apart.
    for (CostEntityType kind : entities)
        CostItems.push_back(std::make_shared<CostItem>(0, kind));
}

bool CostFactsheet::IsFullPercentage(CostEntityType type) const
{
    double sum = 0;
    for (const auto &item : CostItems) {
        if (item && item->QType == type)
            sum += item->Percentage;
    }
    // Compared exactly, without tolerance: 60 and 40 pass, 60 and 39.5 do not. A sum of 0 lets a
    // sheet pass that has no items of the kind or no shares entered yet.
    return sum == 0 || sum == 100;
}

CostItemList CostFactsheet::GetEntities(CostEntityType type) const
{
    CostItemList found;
    for (const auto &item : CostItems) {
        // Empty slots are left out, so the result holds no null pointer even if CostItems does.
        if (item && item->QType == type)
            found.push_back(item);
    }
    return found;
}

CostItemList CostFactsheet::GetEntitiesExcluding(const std::vector<CostEntityType> &excludes) const
{
    CostItemList found;
    for (const auto &item : CostItems) {
        if (item && std::find(excludes.begin(), excludes.end(), item->QType) == excludes.end())
            found.push_back(item);
    }
    return found;
}

double CostFactsheet::GetEntitiesValue(CostEntityType type) const
{
    // One empty slot makes the value 0 for whichever kind is asked. Testing first also lets the
    // loop below dereference each item unchecked.
    const bool hasEmptySlot = std::any_of(CostItems.begin(), CostItems.end(), [](const auto &item) { return !item; });
    if (hasEmptySlot)
        return 0;
    double sum = 0;
    for (const auto &item : CostItems) {
        if (item->QType == type)
            sum += itemValue(*item, type);
    }
    return sum;
}
