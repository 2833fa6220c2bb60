/*
 * Creates cost items and derives their price per weight unit, per piece and, for labour, per
 * candle. The constructor sets the item class from the kind and takes the weight units from
 * ConfiguredDefaults; the value methods divide stored fields and turn an undefined quotient into
 * 0.
 */
#include "core/CostItem.h"

#include "core/ConfiguredDefaults.h"

#include <cmath>

namespace {

double definedOrZero(double value)
{
    // Catches 0 / 0, as in an item with neither price nor amount. A nonzero price over 0 is
    // infinite, not NaN, and passes through.
    return std::isnan(value) ? 0.0 : value;
}

CostItemType itemTypeOf(CostEntityType kind)
{
    switch (kind) {
    case CostEntityType::Q_Jars:
    case CostEntityType::Q_Wicks:
    case CostEntityType::Q_Lids:
    case CostEntityType::Q_Labels:
    case CostEntityType::Q_ThanksCart:
    case CostEntityType::Q_Box:
    case CostEntityType::Q_WickStick:
    case CostEntityType::Q_Labor:
    case CostEntityType::Q_AdditionalCost:
        return CostItemType::Quantity;
    // None and values without an enumerator land here too, beside wax and fragrance oil.
    default:
        return CostItemType::Weight;
    }
}

} // namespace

CostItem::CostItem(int id, CostEntityType itemType)
    : Id(id)
    , ItemType(itemTypeOf(itemType))
    , QType(itemType)
    , WeightValute(ConfiguredDefaults::Current().WeightValute())
    , LabelWeightValute(ConfiguredDefaults::Current().WeightValute())
{
    if (itemType == CostEntityType::Q_Labor) {
        Price = ConfiguredDefaults::Current().DefaultCostPerHour();
        // Labour uses Weight as the divisor in getLaborValue, so it starts at 1 and leaves the
        // value undivided.
        Weight = 1;
    }
}

void CostItem::SetItem(const CostItem &item)
{
    *this = item;
}

double CostItem::PerUnit() const
{
    return definedOrZero(Price / Weight);
}

double CostItem::PerItem() const
{
    return definedOrZero(Price / Count);
}

double CostItem::LaborValue() const
{
    return getLaborValue();
}

double CostItem::getLaborValue() const
{
    // Count is in minutes and Price is per hour: 120 minutes at 15 make 30, and a Weight of 10
    // brings that to 3.
    return definedOrZero((Count / 60 * Price) / Weight);
}
