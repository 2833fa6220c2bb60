/*
 * Pins down the lookup helpers of Utils and ResourceManager by calling them directly and comparing
 * the results with hand-written tables. The two unit cycles, the item type and the icon path are
 * each also tried with integers cast to the enum from outside the named values, so the fallback
 * for such input is part of what callers may rely on. The tests need no fixture, and only the
 * array returned by GetAllTypes is shared between calls.
 */
#include "core/Utils.h"
#include "core/ResourceManager.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Utils, AllTypesAreEveryKindButNoneInValueOrder)
{
    using T = CostEntityType;
    const std::array<T, 11> expected{T::W_Wax,       T::W_FragranceOils, T::Q_Jars,          T::Q_Wicks,
                                     T::Q_Lids,      T::Q_Labels,        T::Q_ThanksCart,    T::Q_Box,
                                     T::Q_WickStick, T::Q_Labor,         T::Q_AdditionalCost};
    EXPECT_EQ(Utils::GetAllTypes(), expected);
}

TEST(Utils, AllTypesIsOneArrayRefilledOnEveryCall)
{
    const auto &first = Utils::GetAllTypes();
    // Plain auto copies the array here. A reference would see the refill too, and the last
    // comparison would then check the array against itself.
    const auto kept = first;
    // A careless caller scribbles on it; the next call restores it in the same object.
    const_cast<std::array<CostEntityType, 11> &>(first)[0] = CostEntityType::None;
    const auto &second = Utils::GetAllTypes();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, kept);
}

TEST(Utils, WeightUnitsCycle)
{
    // The input is an int so that rows can lie outside the enumeration. Rows 4 and 57 rule out a
    // bare (from + 1) % 4, which would give 1 and 2 instead of the start.
    const struct {
        int from;
        WeightValute expected;
    } cases[] = {
        {0, WeightValute::Kilo},
        {1, WeightValute::Ounc},
        {2, WeightValute::Pound},
        {3, WeightValute::Gram},
        // Values outside the enumeration rejoin the cycle at its start.
        {4, WeightValute::Gram},
        {57, WeightValute::Gram},
        {-1, WeightValute::Gram},
        {-9, WeightValute::Gram},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Utils::GetNextWeightValute(static_cast<WeightValute>(c.from)), c.expected) << c.from;
}

TEST(Utils, CurrenciesCycle)
{
    EXPECT_EQ(Utils::GetNextCostValute(CostValuteEnum::Euro), CostValuteEnum::Dollar);
    EXPECT_EQ(Utils::GetNextCostValute(CostValuteEnum::MongoliaTughrik), CostValuteEnum::MoroccanDirham);
    EXPECT_EQ(Utils::GetNextCostValute(CostValuteEnum::ZimbabweDollar), CostValuteEnum::Euro);
    // With 114 currencies the last value is 113, so 114 is the first one past the end. Wrapping by
    // remainder would give 115 % 114 = 1, not Euro.
    EXPECT_EQ(Utils::GetNextCostValute(static_cast<CostValuteEnum>(114)), CostValuteEnum::Euro);
    EXPECT_EQ(Utils::GetNextCostValute(static_cast<CostValuteEnum>(500)), CostValuteEnum::Euro);
    EXPECT_EQ(Utils::GetNextCostValute(static_cast<CostValuteEnum>(-7)), CostValuteEnum::Euro);
}

TEST(Utils, CyclingEveryCurrencyReturnsToItAfter114Steps)
{
    for (int start = 0; start < CostValuteCount; ++start) {
        auto valute = static_cast<CostValuteEnum>(start);
        // Takes 113 steps, none of which may land on the start again; the 114th, after the loop,
        // must. A cycle that skipped one currency would come back a step early and stop at the
        // assertion.
        for (int step = 1; step < CostValuteCount; ++step) {
            valute = Utils::GetNextCostValute(valute);
            ASSERT_NE(valute, static_cast<CostValuteEnum>(start)) << start << " after " << step;
        }
        EXPECT_EQ(Utils::GetNextCostValute(valute), static_cast<CostValuteEnum>(start));
    }
}

TEST(Utils, ItemTypeOfAKind)
{
    // Runs past both ends of the kinds: 0, -1, 13 and 14 must all fall back to Quantity.
    for (int kind = -1; kind <= 14; ++kind) {
        const bool weighed = kind == 1 || kind == 2;
        EXPECT_EQ(Utils::CostEntityToItemType(static_cast<CostEntityType>(kind)),
                  weighed ? CostItemType::Weight : CostItemType::Quantity)
            << kind;
    }
}

TEST(ResourceManager, IconPathOfEachKind)
{
    const struct {
        int kind;
        const char *path;
    } cases[] = {
        {0, ""},
        {1, "EntityIcons/wax_icon"},
        {2, "EntityIcons/oils_icon"},
        {3, "EntityIcons/jars_icon"},
        {4, "EntityIcons/wicks_icon"},
        {5, "EntityIcons/lids_icon"},
        {6, "EntityIcons/lables_icon"},
        {7, "EntityIcons/thankCard_icon"},
        {8, "EntityIcons/box_icon"},
        {9, "EntityIcons/wickStick_icon"},
        {10, ""},
        {11, "EntityIcons/labor_icon"},
        {12, "EntityIcons/additionalCost_icon"},
        {13, ""},
        {-3, ""},
    };
    // Paths are compared character by character, so a renamed icon has to change in the table and
    // in GetSprite together.
    for (const auto &c : cases) {
        const Sprite sprite = ResourceManager::GetSprite(static_cast<CostEntityType>(c.kind));
        EXPECT_EQ(sprite.path, c.path) << c.kind;
        EXPECT_EQ(sprite.isEmpty(), std::string(c.path).empty()) << c.kind;
    }
}

} // namespace
