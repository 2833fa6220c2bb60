#pragma once

#include "core/CandleEntity.h"
#include "core/CostFactsheet.h"
#include "core/CostItem.h"
#include "core/NetCalcResult.h"
#include "core/WeightValute.h"

// The formulas shared by the screens. Every conversion goes through grams;
// each formula is evaluated in a fixed order so that results are reproducible
// to the last bit.
class Calcs {
public:
    Calcs() = delete;

    // Grams in one unit: 1, 1000, 28.34952, 453.59237; 0 for an unknown unit.
    static double GramsPerUnit(WeightValute unit);

    // Wax and oil of a net weight; the load is in percent of the wax weight.
    static NetCalcResult GetNetCalcs(double totalNet, double oilPercentage);
    // A weight given in `from` expressed in `to`; 0 for an unknown unit.
    static double ConvertValute(WeightValute from, WeightValute to, double value);
    // A price per one `from` unit expressed per one `to` unit; 0 for an unknown unit.
    static double ConvertCost(WeightValute from, WeightValute to, double value);

    // Cost of the given weight items in one candle. An empty slot ends the list.
    static double GetFullWeightCost(const CostItemList &weightItems, const CandleEntity &candle);
    // Per-candle cost of the piece, labour and additional items of a sheet.
    static double GetOtherItemsTotalCost(const CostFactsheet &factsheet);
    // Cost of one candle, in the sheet's currency, unrounded.
    static double CalculateCandleCost(const CostFactsheet &factsheet);

    // Weight of one blend ingredient, in itemCurr: itemVal percent of the
    // batch weight resultVal given in resultCurr.
    static double GetWeightInMix(WeightValute itemCurr, double itemVal, WeightValute resultCurr, double resultVal);
};
