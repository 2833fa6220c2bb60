/*
 * Computes candle costs and converts weights and prices with a table of grams per unit.
 * CalculateCandleCost prices the wax items and the oil items against their part of the net weight,
 * as split by GetNetCalcs, and adds the per-candle value of the quantity kinds. Going through
 * grams means that one factor per unit is enough for every pair of units.
 */
#include "core/Calcs.h"

#include <array>

namespace {

// The ounce is deliberately the five-decimal figure, so 16 oz is not exactly 1 lb.
constexpr std::array<double, WeightValuteCount> kGramsPerUnit{1.0, 1000.0, 28.34952, 453.59237};

// An enum class variable can hold a value that has no enumerator, so the range is tested before
// the value becomes a table index.
bool isUnit(WeightValute unit)
{
    const int index = static_cast<int>(unit);
    return index >= 0 && index < WeightValuteCount;
}

} // namespace

double Calcs::GramsPerUnit(WeightValute unit)
{
    return isUnit(unit) ? kGramsPerUnit[static_cast<std::size_t>(unit)] : 0.0;
}

NetCalcResult Calcs::GetNetCalcs(double totalNet, double oilPercentage)
{
    // The load counts on the wax, not on the total, hence the divisor of 100 plus the load: a net
    // weight of 220 at 10 percent gives 200 wax, and the remainder of 20 is oil.
    const double wax = totalNet / (oilPercentage + 100) * 100;
    const double oil = totalNet - wax;
    return NetCalcResult(wax, oil);
}

double Calcs::ConvertValute(WeightValute from, WeightValute to, double value)
{
    if (!isUnit(from) || !isUnit(to))
        return 0;
    const double grams = value * GramsPerUnit(from);
    return grams / GramsPerUnit(to);
}

double Calcs::ConvertCost(WeightValute from, WeightValute to, double value)
{
    if (!isUnit(from) || !isUnit(to))
        return 0;
    // A price converts the opposite way to a weight, dividing by the source factor and multiplying
    // by the target's: 2 per gram becomes 2000 per unit of 1000 grams.
    const double pricePerGram = value / GramsPerUnit(from);
    return pricePerGram * GramsPerUnit(to);
}

double Calcs::GetFullWeightCost(const CostItemList &weightItems, const CandleEntity &candle)
{
    const NetCalcResult result = GetNetCalcs(candle.Weight, candle.OilPercentage);
    double total = 0;
    for (const auto &item : weightItems) {
        if (!item)
            return total;
        // Written as a negation so that a NaN percentage is skipped along with zero and negative
        // ones.
        if (!(item->Percentage > 0))
            continue;
        double unitPrice = item->PerUnit();
        if (item->WeightValute != candle.WeightType)
            unitPrice = ConvertCost(item->WeightValute, candle.WeightType, unitPrice);
        const double share = item->Percentage / 100;
        // Any kind other than wax is priced against the oil part, so callers must pass weight
        // items only. A wax item at 50 percent, with 200 grams of wax and a price of 0.01 per
        // gram, adds 0.01 * (0.5 * 200) = 1.
        const double part = item->QType == CostEntityType::W_Wax ? result.Wax : result.Oil;
        total = total + unitPrice * (share * part);
    }
    return total;
}

double Calcs::GetOtherItemsTotalCost(const CostFactsheet &factsheet)
{
    // Lists every quantity kind by name; a kind added to the enumeration stays out of the candle
    // cost until it is added here.
    return factsheet.GetEntitiesValue(CostEntityType::Q_Lids) + factsheet.GetEntitiesValue(CostEntityType::Q_Wicks)
        + factsheet.GetEntitiesValue(CostEntityType::Q_Jars) + factsheet.GetEntitiesValue(CostEntityType::Q_Labels)
        + factsheet.GetEntitiesValue(CostEntityType::Q_ThanksCart) + factsheet.GetEntitiesValue(CostEntityType::Q_Box)
        + factsheet.GetEntitiesValue(CostEntityType::Q_WickStick) + factsheet.GetEntitiesValue(CostEntityType::Q_Labor)
        + factsheet.GetEntitiesValue(CostEntityType::Q_AdditionalCost);
}

double Calcs::CalculateCandleCost(const CostFactsheet &factsheet)
{
    // A sheet always has a candle; without one there is no wax or oil to price.
    const CandleEntity candle = factsheet.Candle ? *factsheet.Candle : CandleEntity{};
    const double waxCost = GetFullWeightCost(factsheet.GetEntities(CostEntityType::W_Wax), candle);
    const double oilCost = GetFullWeightCost(factsheet.GetEntities(CostEntityType::W_FragranceOils), candle);
    return (waxCost + oilCost) + GetOtherItemsTotalCost(factsheet);
}

double Calcs::GetWeightInMix(WeightValute itemCurr, double itemVal, WeightValute resultCurr, double resultVal)
{
    // 10 percent of a 500 gram batch is 50 grams, still in the batch's unit until the next line
    // converts it.
    const double weightInBatch = itemVal / 100 * resultVal;
    return ConvertValute(resultCurr, itemCurr, weightInBatch);
}
