/*
 * Tests how cost sheets and mixes take their first values from the user configuration, how a sheet
 * filters and sums its items by kind, and how a list swap treats its indexes. Tests of configured
 * values call configure before they construct the sheet or mix, because the settings are read at
 * construction. Items are held by shared pointers, and several tests put a null among them to pin
 * how each query treats an empty slot.
 */
#include "ConfiguredCache.h"

#include "core/CostFactsheet.h"
#include "core/ListUtils.h"
#include "core/MixFactsheet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace {

using T = CostEntityType;
using Kinds = std::vector<CostEntityType>;

// Price, count and weight are overwritten after construction, so a value that the constructor took
// from the configuration, such as the price of a labor item, does not reach the sums.
std::shared_ptr<CostItem> makeItem(CostEntityType kind, double price, double count = 0, double weight = 0)
{
    auto item = std::make_shared<CostItem>(0, kind);
    item->Price = price;
    item->Count = count;
    item->Weight = weight;
    return item;
}

// Dereferences each entry, so the list must hold no null. Order and duplicates are kept, so
// comparing the result checks the sequence as well.
Kinds kindsOf(const CostItemList &items)
{
    Kinds kinds;
    for (const auto &item : items)
        kinds.push_back(item->QType);
    return kinds;
}

using CostFactsheetTest = ConfiguredCache;

TEST_F(CostFactsheetTest, NewSheetFromTheConfiguredDefaults)
{
    // The last argument is the list text of a default-constructed UserConfig, so the four kinds
    // expected below are the built-in default.
    configure(WeightValute::Pound, CostValuteEnum::UnitedStatesDollar, 18, UserConfig().DefaultCostFactsheet);
    const CostFactsheet sheet;

    EXPECT_EQ(sheet.Id, 0);
    EXPECT_EQ(sheet.Name, "New cost report");
    EXPECT_EQ(sheet.CostValute, CostValuteEnum::UnitedStatesDollar);
    EXPECT_EQ(kindsOf(sheet.CostItems), (Kinds{T::Q_Jars, T::Q_Wicks, T::W_FragranceOils, T::W_Wax}));
    for (const auto &item : sheet.CostItems) {
        EXPECT_EQ(item->Id, 0);
        EXPECT_EQ(item->WeightValute, WeightValute::Pound);
    }
    ASSERT_NE(sheet.Candle, nullptr);
    EXPECT_EQ(sheet.Candle->Id, 0);
    EXPECT_EQ(sheet.Candle->Name, "New candle");
    EXPECT_EQ(sheet.Candle->Weight, 0.0);
    EXPECT_EQ(sheet.Candle->Price, 0.0);
    EXPECT_EQ(sheet.Candle->WeightType, WeightValute::Pound);
    EXPECT_EQ(sheet.Candle->OilPercentage, 0.0);
}

TEST_F(CostFactsheetTest, SheetFromChosenKindsMakesOneNewItemEach)
{
    // The configured list names only jars, so the kinds found below show that a list given to the
    // constructor replaces the configured one.
    configure(WeightValute::Gram, CostValuteEnum::Euro, 18, "Q_Jars,");
    const CostFactsheet sheet(Kinds{T::Q_Labor, T::W_Wax, T::Q_Labor});

    EXPECT_EQ(kindsOf(sheet.CostItems), (Kinds{T::Q_Labor, T::W_Wax, T::Q_Labor}));
    // Shared pointers compare by address: a repeated kind must give two objects, or a change to
    // one labor item would show in the other.
    EXPECT_NE(sheet.CostItems[0], sheet.CostItems[2]);
    EXPECT_EQ(sheet.CostItems[0]->Price, 18.0);
    EXPECT_EQ(CostFactsheet(std::make_shared<Kinds>(Kinds{T::Q_Box})).CostItems.size(), 1u);
}

TEST_F(CostFactsheetTest, AbsentOrEmptyKindListsGiveNoItems)
{
    // This test has configured nothing so far, and the default list must be null for the next line
    // to cover the absent case. The empty text is covered after configure below.
    ASSERT_EQ(UserConfigManager::DefaultCostFactsheet(), nullptr);
    EXPECT_TRUE(CostFactsheet().CostItems.empty());
    EXPECT_TRUE(CostFactsheet(std::shared_ptr<Kinds>()).CostItems.empty());

    configure(WeightValute::Gram, CostValuteEnum::Euro, 0, "");
    EXPECT_TRUE(CostFactsheet().CostItems.empty());
}

TEST_F(CostFactsheetTest, SheetsReadTheConfigurationWhenMade)
{
    configure(WeightValute::Kilo, CostValuteEnum::Pounds, 0, "W_Wax");
    const CostFactsheet first;
    configure(WeightValute::Ounc, CostValuteEnum::JapanYen, 0, "Q_Lids,Q_Box");
    const CostFactsheet second;

    // Checked only after the second configure, so a sheet that looked its settings up on access
    // would fail here.
    EXPECT_EQ(first.CostValute, CostValuteEnum::Pounds);
    EXPECT_EQ(first.Candle->WeightType, WeightValute::Kilo);
    EXPECT_EQ(kindsOf(first.CostItems), Kinds{T::W_Wax});
    EXPECT_EQ(second.CostValute, CostValuteEnum::JapanYen);
    EXPECT_EQ(second.Candle->WeightType, WeightValute::Ounc);
    EXPECT_EQ(kindsOf(second.CostItems), (Kinds{T::Q_Lids, T::Q_Box}));
}

struct PercentageCase {
    std::vector<double> waxShares;
    bool full;
};

TEST_F(CostFactsheetTest, FullPercentageIsAnExactSumOfZeroOrHundred)
{
    // Only the total counts: no wax at all sums to 0 and passes, and so do -20 and 120. There is
    // no tolerance, so 100.0000001 fails.
    const PercentageCase cases[] = {
        {{}, true},
        {{100}, true},
        {{70, 30}, true},
        {{0, 0, 0}, true},
        {{50, 50, 0}, true},
        {{70}, false},
        {{100, 0.0000001}, false},
        {{0.1, 64.1, 35.8}, false}, // in this order the sum falls just short of 100
        {{-20, 120}, true},
    };
    for (const PercentageCase &c : cases) {
        CostFactsheet sheet(Kinds{T::W_FragranceOils});
        sheet.CostItems[0]->Percentage = 45; // another kind does not count
        sheet.CostItems.push_back(nullptr);  // nor does an empty slot
        for (double share : c.waxShares) {
            sheet.CostItems.push_back(makeItem(T::W_Wax, 0));
            sheet.CostItems.back()->Percentage = share;
        }
        EXPECT_EQ(sheet.IsFullPercentage(T::W_Wax), c.full) << ::testing::PrintToString(c.waxShares);
    }
}

TEST_F(CostFactsheetTest, EntitiesOfAKindAreTheSheetsOwnItemsInOrder)
{
    CostFactsheet sheet(Kinds{T::Q_Jars, T::W_Wax, T::Q_Jars, T::Q_Labor});
    // The list is now jars, null, wax, jars, labor, which puts the second jar at index 3 and the
    // wax at index 2.
    sheet.CostItems.insert(sheet.CostItems.begin() + 1, nullptr);

    const CostItemList jars = sheet.GetEntities(T::Q_Jars);
    ASSERT_EQ(jars.size(), 2u);
    EXPECT_EQ(jars[0], sheet.CostItems[0]);
    EXPECT_EQ(jars[1], sheet.CostItems[3]);
    EXPECT_TRUE(sheet.GetEntities(T::Q_Lids).empty());

    const CostItemList rest = sheet.GetEntitiesExcluding(Kinds{T::Q_Jars, T::Q_Labor});
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0], sheet.CostItems[2]);
    // Excluding no kind returns the four real items; the null is still left out.
    EXPECT_EQ(sheet.GetEntitiesExcluding({}).size(), 4u);
}

// A sheet with two items of several kinds, to sum per kind.
class EntitiesValueTest : public ConfiguredCache {
protected:
    void SetUp() override
    {
        // The base runs first because the items below are made after it, and making a labor item
        // reads the configured price.
        ConfiguredCache::SetUp();
        sheet.CostItems = {
            makeItem(T::Q_Jars, 12, 6),      // 2 per jar
            makeItem(T::W_Wax, 5, 0, 1),     // 5 per unit
            makeItem(T::Q_Jars, 1, 2),       // 0.5 per jar
            makeItem(T::Q_Labor, 20, 30, 5), // 2 per candle
            makeItem(T::W_Wax, 10, 0, 4),    // 2.5 per unit
            makeItem(T::Q_AdditionalCost, 1.5, 9, 9),
            makeItem(T::Q_AdditionalCost, 0.25),
            makeItem(T::None, 3, 4),
            makeItem(T::Q_Wicks, 0, 0), // 0 / 0 counts as 0
            makeItem(static_cast<T>(10), 8, 1, 1),
        };
    }

    // Constructed with the fixture, before SetUp runs. The empty kind list starts it without
    // items, and SetUp then assigns the whole list.
    CostFactsheet sheet{Kinds{}};
};

TEST_F(EntitiesValueTest, SumsThePerCandleValueOfAKind)
{
    // Kinds are ints so that 10 and 99 fit in the table. Labor is Count / 60 * Price / Weight: 30
    // / 60 * 20 is 10, and over 5 gives 2. Additional cost adds up the prices alone, 1.5 + 0.25,
    // whatever the count and weight. The item of kind 10 has a price of 8 but still yields 0.
    const struct {
        int kind;
        double expected;
    } cases[] = {
        {static_cast<int>(T::Q_Jars), 2.0 + 0.5},
        {static_cast<int>(T::W_Wax), 5.0 + 2.5},
        {static_cast<int>(T::Q_Labor), (30.0 / 60 * 20) / 5},
        {static_cast<int>(T::Q_AdditionalCost), 1.5 + 0.25},
        {static_cast<int>(T::None), 3.0 / 4},
        {static_cast<int>(T::Q_Wicks), 0.0},
        {static_cast<int>(T::Q_Lids), 0.0},
        {static_cast<int>(T::W_FragranceOils), 0.0},
        {10, 0.0},
        {99, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sheet.GetEntitiesValue(static_cast<T>(c.kind)), c.expected) << c.kind;
}

TEST_F(EntitiesValueTest, AnEmptySlotMakesEveryValueZero)
{
    // The null comes after the items with values, so this also rules out a partial sum: jars give
    // 0, not 2.5. GetEntities and IsFullPercentage skip a null instead.
    sheet.CostItems.push_back(nullptr);
    for (T kind : {T::Q_Jars, T::W_Wax, T::Q_Labor, T::Q_AdditionalCost})
        EXPECT_EQ(sheet.GetEntitiesValue(kind), 0.0) << static_cast<int>(kind);
}

TEST_F(EntitiesValueTest, AnItemWithoutPiecesMakesItsKindInfinite)
{
    // 4 / 0 is infinity in floating point, and adding the 2.5 of the other jars leaves it
    // infinite. Only 0 / 0, as in the wicks item, counts as 0.
    sheet.CostItems.push_back(makeItem(T::Q_Jars, 4, 0));
    EXPECT_EQ(sheet.GetEntitiesValue(T::Q_Jars), std::numeric_limits<double>::infinity());
}

using MixFactsheetTest = ConfiguredCache;

TEST_F(MixFactsheetTest, NewMixFromTheConfiguration)
{
    configure(WeightValute::Ounc, CostValuteEnum::SwedenKrona, 12);
    const MixFactsheet mix;
    EXPECT_EQ(mix.Id, 0);
    EXPECT_EQ(mix.Name, "New Mix");
    EXPECT_TRUE(mix.CostItems.empty());
    EXPECT_EQ(mix.CostValute, CostValuteEnum::SwedenKrona);
    EXPECT_EQ(mix.CostWeightValute, WeightValute::Ounc);
    EXPECT_EQ(mix.ResultWeightValute, WeightValute::Ounc);
    EXPECT_EQ(mix.ResultValue, 0.0);
    EXPECT_EQ(mix.MixWeightType, T::W_FragranceOils);
}

TEST(ListUtils, SwapExchangesInPlaceAndReturnsTheSameList)
{
    CostItemList items{makeItem(T::W_Wax, 1), makeItem(T::Q_Jars, 2)};
    // The copy shares the items with the first list, so its pointers still identify them after the
    // swap.
    const CostItemList original = items;
    CostItemList &returned = ListUtils::Swap(items, 0, 1);
    EXPECT_EQ(&returned, &items);
    EXPECT_EQ(items, (CostItemList{original[1], original[0]}));
}

TEST(ListUtils, SwapOutsideTheListChangesNothing)
{
    // An index equal to the size is already outside, as in 0 and 3 for three elements. One bad
    // index is enough to leave the list as it was.
    std::vector<int> numbers{1, 2, 3};
    const struct {
        int a;
        int b;
        std::vector<int> expected;
    } cases[] = {
        {0, 2, {3, 2, 1}}, {1, 1, {1, 2, 3}}, {0, 3, {1, 2, 3}}, {-1, 0, {1, 2, 3}}, {2, 100, {1, 2, 3}},
    };
    for (const auto &c : cases) {
        // Swap works in place, so without this reset a row would start from the order the row
        // before left.
        numbers = {1, 2, 3};
        EXPECT_EQ(ListUtils::Swap(numbers, c.a, c.b), c.expected) << c.a << " " << c.b;
    }
}

} // namespace
