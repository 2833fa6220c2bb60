/*
 * Checks the cost arithmetic, from unit conversion up to the cost of a whole candle. Small
 * builders make items and candles, and a worked example of a 200 g candle supplies constants that
 * the later tests reuse. Most comparisons are exact, so expected values are written with the
 * operations in the same order as the calculation; regrouping a formula can change the last bit
 * and fail a test. Weight items are priced by their share of wax or oil, other items by piece or
 * labour, and the candle cost adds the two sums.
 */
#include "ConfiguredCache.h"

#include "core/Calcs.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using T = CostEntityType;
using W = WeightValute;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Calcs, GramsPerUnit)
{
    EXPECT_EQ(Calcs::GramsPerUnit(W::Gram), 1.0);
    EXPECT_EQ(Calcs::GramsPerUnit(W::Kilo), 1000.0);
    EXPECT_EQ(Calcs::GramsPerUnit(W::Ounc), 28.34952);
    EXPECT_EQ(Calcs::GramsPerUnit(W::Pound), 453.59237);
    // A unit outside the four above answers 0 and raises no error; the conversions turn that into
    // a result of 0.
    EXPECT_EQ(Calcs::GramsPerUnit(static_cast<W>(4)), 0.0);
}

// Serves both the weight and the price table; value is an amount in the first and a price per unit
// in the second.
struct ConversionCase {
    W from;
    W to;
    double value;
    double expected;
};

TEST(Calcs, ConvertValuteGoesThroughGrams)
{
    const ConversionCase cases[] = {
        {W::Kilo, W::Gram, 1.5, 1500.0},
        {W::Gram, W::Ounc, 100, 100.0 / 28.34952},
        {W::Pound, W::Ounc, 1, 1.0 * 453.59237 / 28.34952},
        {W::Ounc, W::Pound, 16, 16.0 * 28.34952 / 453.59237},
        {W::Kilo, W::Pound, 2, 2.0 * 1000.0 / 453.59237},
        // No shortcut for equal units: this value does not survive the round trip.
        {W::Ounc, W::Ounc, 33.0 / 7, 33.0 / 7 * 28.34952 / 28.34952},
        {W::Gram, static_cast<W>(4), 5, 0.0},
        {static_cast<W>(-1), W::Gram, 5, 0.0},
    };
    for (const ConversionCase &c : cases)
        EXPECT_EQ(Calcs::ConvertValute(c.from, c.to, c.value), c.expected) << c.value;

    // Proves that the equal-unit row above can fail: a shortcut returning the input would give a
    // different double.
    EXPECT_NE(33.0 / 7 * 28.34952 / 28.34952, 33.0 / 7);
    // With these factors 16 ounces are 453.59232 g, a little less than a pound's 453.59237 g, so
    // neither direction gives a round number.
    EXPECT_GT(Calcs::ConvertValute(W::Pound, W::Ounc, 1), 16.0);
    EXPECT_LT(Calcs::ConvertValute(W::Ounc, W::Pound, 16), 1.0);
}

// Prices convert the opposite way to weights: divide by the grams of the old unit, then multiply
// by those of the new. A price of 10 per kilo is 10 / 1000 * 1 = 0.01 per gram.
TEST(Calcs, ConvertCostGoesThroughThePricePerGram)
{
    const ConversionCase cases[] = {
        {W::Kilo, W::Gram, 10, 10.0 / 1000 * 1},
        {W::Gram, W::Kilo, 0.01, 0.01 / 1 * 1000},
        {W::Ounc, W::Gram, 1, 1.0 / 28.34952},
        {W::Kilo, W::Gram, 5, 0.005},
        {W::Pound, W::Ounc, 3, 3.0 / 453.59237 * 28.34952},
        {W::Ounc, W::Ounc, 25.0 / 7, 25.0 / 7 / 28.34952 * 28.34952},
        {W::Kilo, static_cast<W>(9), 5, 0.0},
        {static_cast<W>(9), W::Kilo, 5, 0.0},
    };
    for (const ConversionCase &c : cases)
        EXPECT_EQ(Calcs::ConvertCost(c.from, c.to, c.value), c.expected) << c.value;
    EXPECT_NEAR(Calcs::ConvertCost(W::Kilo, W::Gram, 10), 0.01, 1e-18);
    EXPECT_NEAR(Calcs::ConvertCost(W::Gram, W::Kilo, 0.01), 10.0, 1e-12);
}

// The load is a percentage of the wax, not of the whole: 200 at a load of 10 gives 200 / 110 *
// 100, about 181.82 wax, and the remaining 18.18 is oil.
TEST(Calcs, NetCalcsSplitsByTheLoadOnTheWax)
{
    const struct {
        double net;
        double load;
        double wax;
    } cases[] = {
        {200, 10, 200.0 / 110.0 * 100.0},
        {200, 8, 200.0 / 108.0 * 100.0},
        {0, 10, 0.0},
        {7.5, 0, 7.5 / 100.0 * 100.0},
    };
    for (const auto &c : cases) {
        const NetCalcResult result = Calcs::GetNetCalcs(c.net, c.load);
        EXPECT_EQ(result.Wax, c.wax) << c.net << " " << c.load;
        EXPECT_EQ(result.Oil, c.net - c.wax) << c.net << " " << c.load;
    }
    // No guard: a load of -100 divides by zero.
    const NetCalcResult broken = Calcs::GetNetCalcs(200, -100);
    EXPECT_EQ(broken.Wax, kInf);
    // The oil is net minus wax, so an infinite wax part makes it 200 - infinity.
    EXPECT_EQ(broken.Oil, -kInf);
}

// The price is for the whole weight, so 20 for 16 ounces means 1.25 per ounce.
std::shared_ptr<CostItem> weightItem(T kind, double price, double weight, W unit, double percentage)
{
    auto item = std::make_shared<CostItem>(0, kind);
    item->Price = price;
    item->Weight = weight;
    item->WeightValute = unit;
    item->Percentage = percentage;
    return item;
}

// For labour items count is minutes, price is the hourly rate and weight is the number of candles
// made. Other piece items need only price and count.
std::shared_ptr<CostItem> pieceItem(T kind, double price, double count, double weight = 0)
{
    auto item = std::make_shared<CostItem>(0, kind);
    item->Price = price;
    item->Count = count;
    item->Weight = weight;
    return item;
}

CandleEntity candle(double weight, double load, W unit)
{
    CandleEntity entity;
    entity.Weight = weight;
    entity.OilPercentage = load;
    entity.WeightType = unit;
    return entity;
}

// The 200 g candle at 10 % of the worked example.
const double kWax = 200.0 / 110.0 * 100.0;
const double kOil = 200.0 - kWax;
// 5 per kilo is 0.005 per gram, times 181.82 g of wax: about 0.91.
const double kWaxCost = (5.0 / 1.0 / 1000.0 * 1.0) * (100.0 / 100.0 * kWax);
// 1.25 per ounce is about 0.0441 per gram, times 18.18 g of oil: about 0.80.
const double kOilCost = (20.0 / 16.0 / 28.34952 * 1.0) * (100.0 / 100.0 * kOil);

TEST(Calcs, FullWeightCostPricesEachShareOfItsPart)
{
    const CandleEntity grams = candle(200, 10, W::Gram);
    EXPECT_EQ(Calcs::GetFullWeightCost({weightItem(T::W_Wax, 5, 1, W::Kilo, 100)}, grams), kWaxCost);
    EXPECT_EQ(Calcs::GetFullWeightCost({weightItem(T::W_FragranceOils, 20, 16, W::Ounc, 100)}, grams), kOilCost);
    // Compared with a tolerance because 1 / 1.1 reaches the value by other operations and may
    // differ in the last bits.
    EXPECT_DOUBLE_EQ(kWaxCost, 1.0 / 1.1);

    // Shares are not checked: 50 and 30 price 80 % of the wax.
    const CostItemList partial{weightItem(T::W_Wax, 5, 1, W::Kilo, 50), weightItem(T::W_Wax, 3, 1, W::Kilo, 30)};
    const double expected =
        0.0 + (5.0 / 1000.0 * 1.0) * (50.0 / 100.0 * kWax) + (3.0 / 1000.0 * 1.0) * (30.0 / 100.0 * kWax);
    EXPECT_EQ(Calcs::GetFullWeightCost(partial, grams), expected);

    // Any kind but wax takes the oil part.
    EXPECT_EQ(Calcs::GetFullWeightCost({weightItem(T::Q_Jars, 2, 1, W::Gram, 100)}, grams), 2.0 * (1.0 * kOil));
}

TEST(Calcs, FullWeightCostSkipsSharesThatAreNotAboveZero)
{
    const CandleEntity grams = candle(200, 10, W::Gram);
    // NaN fails each ordered comparison, so a test for "greater than zero" skips it where a test
    // for "zero or less" would let it in. The price of 999 makes a wrongly counted item obvious.
    for (double share : {0.0, -50.0, std::numeric_limits<double>::quiet_NaN()}) {
        const CostItemList items{weightItem(T::W_Wax, 999, 1, W::Gram, share),
                                 weightItem(T::W_Wax, 5, 1, W::Kilo, 100)};
        EXPECT_EQ(Calcs::GetFullWeightCost(items, grams), kWaxCost) << share;
    }
    EXPECT_EQ(Calcs::GetFullWeightCost({}, grams), 0.0);
}

TEST(Calcs, FullWeightCostStopsAtAnEmptySlot)
{
    // The loop ends at the null pointer instead of stepping over it, so only the first 50 % is
    // priced and the third item is ignored.
    const CostItemList items{weightItem(T::W_Wax, 5, 1, W::Kilo, 50), nullptr, weightItem(T::W_Wax, 5, 1, W::Kilo, 50)};
    EXPECT_EQ(Calcs::GetFullWeightCost(items, candle(200, 10, W::Gram)), (5.0 / 1000.0 * 1.0) * (50.0 / 100.0 * kWax));
}

TEST(Calcs, FullWeightCostConvertsOnlyItemsInAnotherUnit)
{
    const double perUnit = 25.0 / 7;
    // Chosen because converting ounces to ounces would alter it; otherwise the exact check below
    // could not tell whether a conversion took place.
    ASSERT_NE(perUnit / 28.34952 * 28.34952, perUnit); // a conversion would show
    const CandleEntity ounces = candle(10, 10, W::Ounc);
    const double wax = 10.0 / 110.0 * 100.0;
    EXPECT_EQ(Calcs::GetFullWeightCost({weightItem(T::W_Wax, 25, 7, W::Ounc, 100)}, ounces), perUnit * (1.0 * wax));
    EXPECT_EQ(Calcs::GetFullWeightCost({weightItem(T::W_Wax, 25, 7, W::Pound, 100)}, ounces),
              (perUnit / 453.59237 * 28.34952) * (1.0 * wax));
}

TEST(Calcs, FullWeightCostOfAnItemWithoutWeightIsInfinite)
{
    EXPECT_EQ(Calcs::GetFullWeightCost({weightItem(T::W_Wax, 5, 0, W::Gram, 100)}, candle(200, 10, W::Gram)), kInf);
}

using CalcsSheetTest = ConfiguredCache;

// The worked example: 200 g at 10 %, wax 1 kg for 5, oil 16 oz for 20.
CostFactsheet exampleSheet()
{
    // No kinds are asked for because the items are set by hand below. The sheet already owns a
    // candle, so the assignment fills it in and does not replace the pointer.
    CostFactsheet sheet{std::vector<CostEntityType>{}};
    *sheet.Candle = candle(200, 10, W::Gram);
    sheet.CostItems = {weightItem(T::W_Wax, 5, 1, W::Kilo, 100), weightItem(T::W_FragranceOils, 20, 16, W::Ounc, 100)};
    return sheet;
}

TEST_F(CalcsSheetTest, CandleCostOfTheWeightItems)
{
    const CostFactsheet sheet = exampleSheet();
    const double cost = Calcs::CalculateCandleCost(sheet);
    EXPECT_EQ(cost, (kWaxCost + kOilCost) + 0.0);
    EXPECT_EQ(NumberText::Format(cost, "0.##", NumberCulture::Invariant()), "1.71");
}

TEST_F(CalcsSheetTest, CandleCostWithJarsAndLabour)
{
    CostFactsheet sheet = exampleSheet();
    sheet.CostItems.push_back(pieceItem(T::Q_Jars, 12, 6));
    sheet.CostItems.push_back(pieceItem(T::Q_Labor, 20, 30, 5));

    // Jars cost 12 / 6 = 2 each; 30 minutes at 20 an hour make 10, spread over 5 candles is 2.
    // Together 4.
    EXPECT_EQ(Calcs::GetOtherItemsTotalCost(sheet), 4.0);
    const double cost = Calcs::CalculateCandleCost(sheet);
    EXPECT_EQ(cost, (kWaxCost + kOilCost) + 4.0);
    EXPECT_EQ(NumberText::Format(cost, "0.##", NumberCulture::Invariant()), "5.71");
}

TEST_F(CalcsSheetTest, OtherItemsAddUpInTheirFixedOrder)
{
    // Values chosen so that another order of addition gives another double.
    const double lids = 0.1, wicks = 0.2, jars = 0.3, labels = 1e16, thanks = -1e16, box = 0.7, stickers = 1.1,
                 labour = 1.3, additional = 1.7;
    CostFactsheet sheet{std::vector<CostEntityType>{}};
    // Listed in the reverse of the order in which they are added, so summing in list order would
    // give the reversed total. The additional cost has a count of 0 and still counts with its full
    // price; dividing by the count would make it infinite.
    sheet.CostItems = {
        pieceItem(T::Q_AdditionalCost, additional, 0),
        pieceItem(T::Q_Labor, labour * 60, 1, 1),
        pieceItem(T::Q_WickStick, stickers, 1),
        pieceItem(T::Q_Box, box, 1),
        pieceItem(T::Q_ThanksCart, thanks, 1),
        pieceItem(T::Q_Labels, labels, 1),
        pieceItem(T::Q_Jars, jars, 1),
        pieceItem(T::Q_Wicks, wicks, 1),
        pieceItem(T::Q_Lids, lids, 1),
        pieceItem(T::None, 1000, 1),                 // never counted
        weightItem(T::W_Wax, 1000, 1, W::Gram, 100), // priced by weight, not here
    };
    const double expected =
        lids + wicks + jars + labels + thanks + box + stickers + (1.0 / 60 * (labour * 60)) / 1 + additional;
    // Near 1e16 doubles are 2 apart. Going forward, the first 0.6 vanishes into 1e16 and the rest
    // leaves about 4.8; going backward, 4.8 is rounded to 4 beside -1e16 and the end result is
    // about 4.6.
    const double reversed =
        additional + (1.0 / 60 * (labour * 60)) / 1 + stickers + box + thanks + labels + jars + wicks + lids;
    ASSERT_NE(expected, reversed);
    EXPECT_EQ(Calcs::GetOtherItemsTotalCost(sheet), expected);
}

TEST_F(CalcsSheetTest, WeightItemsWithoutShareAddNothing)
{
    CostFactsheet sheet = exampleSheet();
    sheet.CostItems.push_back(weightItem(T::W_Wax, 1000, 1, W::Gram, 0));
    EXPECT_EQ(Calcs::CalculateCandleCost(sheet), (kWaxCost + kOilCost) + 0.0);
}

TEST_F(CalcsSheetTest, SheetWithoutCandleCostsOnlyItsOtherItems)
{
    CostFactsheet sheet = exampleSheet();
    sheet.CostItems.push_back(pieceItem(T::Q_Jars, 12, 6));
    // Without a candle there is no wax or oil amount to price, so the weight items drop out and
    // only 12 / 6 = 2 for the jar remains.
    sheet.Candle = nullptr;
    EXPECT_EQ(Calcs::CalculateCandleCost(sheet), 2.0);
}

TEST(Calcs, WeightInMixIsTheShareOfTheBatchInTheItemsUnit)
{
    EXPECT_EQ(Calcs::GetWeightInMix(W::Gram, 25, W::Kilo, 2), 500.0);
    // 30 % of 3 pounds is 0.9 pounds, about 14.4 ounces. The share is taken first and then
    // converted, and the exact comparison depends on that order.
    EXPECT_EQ(Calcs::GetWeightInMix(W::Ounc, 30, W::Pound, 3), 30.0 / 100 * 3 * 453.59237 / 28.34952);
    EXPECT_EQ(Calcs::GetWeightInMix(W::Kilo, 0, W::Gram, 800), 0.0);
}

} // namespace
