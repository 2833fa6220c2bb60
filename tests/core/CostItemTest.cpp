/*
 * Checks how a cost item gets its starting values, computes its derived prices and copies another
 * item. The fixture resets the configuration cache around each test, and tests that depend on
 * settings configure it before they construct an item, because the constructor reads the settings
 * at that moment. Derived values are worked out from the current fields when asked for, so later
 * edits show up in them, while a changed configuration leaves existing items alone.
 */
#include "ConfiguredCache.h"

#include "core/CostItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using CostItemTest = ConfiguredCache;

TEST_F(CostItemTest, NewItemTakesItsDefaultsFromTheKindAndTheConfiguration)
{
    configure(WeightValute::Ounc, CostValuteEnum::Dollar, 25);
    // Kinds are given as numbers so that a value such as -1 can go through the constructor as
    // well; it is treated as a weight item.
    const struct {
        int kind;
        CostItemType itemType;
    } cases[] = {
        {0, CostItemType::Weight},    {1, CostItemType::Weight},   {2, CostItemType::Weight},
        {3, CostItemType::Quantity},  {4, CostItemType::Quantity}, {5, CostItemType::Quantity},
        {6, CostItemType::Quantity},  {7, CostItemType::Quantity}, {8, CostItemType::Quantity},
        {9, CostItemType::Quantity},  {10, CostItemType::Weight},  {11, CostItemType::Quantity},
        {12, CostItemType::Quantity}, {13, CostItemType::Weight},  {-1, CostItemType::Weight},
    };
    for (const auto &c : cases) {
        const auto kind = static_cast<CostEntityType>(c.kind);
        // Labour is the one exception: its price starts at the configured hourly rate and its
        // weight at 1. Since the labour value divides by weight, a start of 0 would make it
        // infinite as soon as minutes were entered.
        const bool labour = kind == CostEntityType::Q_Labor;
        const CostItem item(7, kind);
        EXPECT_EQ(item.Id, 7) << c.kind;
        EXPECT_EQ(item.ItemType, c.itemType) << c.kind;
        EXPECT_EQ(item.Name, "--") << c.kind;
        EXPECT_EQ(item.QType, kind) << c.kind;
        EXPECT_EQ(item.Price, labour ? 25.0 : 0.0) << c.kind;
        EXPECT_EQ(item.Weight, labour ? 1.0 : 0.0) << c.kind;
        EXPECT_EQ(item.Count, 0.0) << c.kind;
        EXPECT_EQ(item.WeightInMix, 0.0) << c.kind;
        EXPECT_EQ(item.Percentage, 0.0) << c.kind;
        EXPECT_EQ(item.WeightValute, WeightValute::Ounc) << c.kind;
        EXPECT_EQ(item.LabelWeightValute, WeightValute::Ounc) << c.kind;
    }
}

TEST_F(CostItemTest, ExistingItemsKeepTheSettingsTheyWereMadeWith)
{
    configure(WeightValute::Kilo, CostValuteEnum::Euro, 10);
    const CostItem before(0, CostEntityType::Q_Labor);
    // Changing the configuration between the two constructions shows that unit and rate are copied
    // into the item, not looked up later.
    configure(WeightValute::Pound, CostValuteEnum::Euro, 30);
    const CostItem after(0, CostEntityType::Q_Labor);

    EXPECT_EQ(before.WeightValute, WeightValute::Kilo);
    EXPECT_EQ(before.Price, 10.0);
    EXPECT_EQ(after.WeightValute, WeightValute::Pound);
    EXPECT_EQ(after.Price, 30.0);
}

// Three inputs, then three results: price / weight, price / count, and count / 60 * price /
// weight, where count is minutes.
struct DerivedCase {
    double price;
    double count;
    double weight;
    double perUnit;
    double perItem;
    double laborValue;
};

// Only undefined results become 0; a plain division by zero stays infinite and keeps its sign.
// With price 25, count 90 and weight 3 the labour value is 1.5 hours * 25 / 3 = 12.5.
TEST_F(CostItemTest, DerivedValuesTurnUndefinedQuotientsIntoZero)
{
    const DerivedCase cases[] = {
        {0, 0, 0, 0, 0, 0},        // 0 / 0
        {10, 0, 0, kInf, kInf, 0}, // 10 / 0; labour (0 / 60 * 10) / 0 is 0 / 0
        {-10, 0, 0, -kInf, -kInf, 0},
        {12, 6, 2, 6, 2, (6.0 / 60 * 12) / 2},
        {25, 90, 1, 25, 25.0 / 90, 37.5},
        {25, 90, 3, 25.0 / 3, 25.0 / 90, 12.5},
        {25, 90, 0, kInf, 25.0 / 90, kInf}, // minutes of work but no candles
        {kInf, kInf, kInf, 0, 0, 0},        // inf / inf
        {kNaN, 1, 1, 0, 0, 0},
        {20, 30, 5, 4, 20.0 / 30, (30.0 / 60 * 20) / 5},
    };
    for (const DerivedCase &c : cases) {
        // The labour value is computed for an item of kind None too, so the kind plays no part in
        // these formulas.
        CostItem item(0, CostEntityType::None);
        item.Price = c.price;
        item.Count = c.count;
        item.Weight = c.weight;
        EXPECT_EQ(item.PerUnit(), c.perUnit) << c.price << " / " << c.weight;
        EXPECT_EQ(item.PerItem(), c.perItem) << c.price << " / " << c.count;
        EXPECT_EQ(item.LaborValue(), c.laborValue) << c.price << " " << c.count << " " << c.weight;
    }
}

TEST_F(CostItemTest, DerivedValuesFollowEdits)
{
    configure(WeightValute::Gram, CostValuteEnum::Euro, 25);
    CostItem wax(0, CostEntityType::W_Wax);
    // 0 / 0 reads as 0 on a new item. Once the price is 10 the weight of 0 gives infinity, and a
    // weight of 4 gives 2.5.
    EXPECT_EQ(wax.PerUnit(), 0.0);
    wax.Price = 10;
    EXPECT_TRUE(std::isinf(wax.PerUnit()));
    wax.Weight = 4;
    EXPECT_EQ(wax.PerUnit(), 2.5);

    CostItem labour(0, CostEntityType::Q_Labor);
    // The rate of 25 and the weight of 1 come from construction, so entering 90 minutes is enough
    // to reach 1.5 * 25 = 37.5.
    EXPECT_EQ(labour.LaborValue(), 0.0);
    labour.Count = 90;
    EXPECT_EQ(labour.LaborValue(), 37.5);
}

TEST_F(CostItemTest, SetItemCopiesEveryField)
{
    CostItem source(4, CostEntityType::W_FragranceOils);
    // Deliberately at odds with the weight kind, so the copy must carry the stored type and not
    // derive it again from the kind.
    source.ItemType = CostItemType::Quantity;
    source.Name = "Vanilla";
    source.Price = 20;
    source.Count = 3;
    source.Weight = 16;
    source.WeightInMix = 125;
    source.Percentage = 40;
    source.WeightValute = WeightValute::Ounc;
    source.LabelWeightValute = WeightValute::Pound;

    CostItem target(9, CostEntityType::Q_Box);
    target.SetItem(source);
    // Changed after the copy to show that the target holds its own text.
    source.Name = "changed later";

    EXPECT_EQ(target.Id, 4);
    EXPECT_EQ(target.ItemType, CostItemType::Quantity);
    EXPECT_EQ(target.Name, "Vanilla");
    EXPECT_EQ(target.Price, 20.0);
    EXPECT_EQ(target.Count, 3.0);
    EXPECT_EQ(target.QType, CostEntityType::W_FragranceOils);
    EXPECT_EQ(target.Weight, 16.0);
    EXPECT_EQ(target.WeightInMix, 125.0);
    EXPECT_EQ(target.Percentage, 40.0);
    EXPECT_EQ(target.WeightValute, WeightValute::Ounc);
    EXPECT_EQ(target.LabelWeightValute, WeightValute::Pound);
}

} // namespace
