#include "data/UserConfig.h"
#include "data/CostEntityNames.h"
#include "data/UserConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kinds = std::vector<CostEntityType>;
using K = CostEntityType;

TEST(UserConfigTest, NewConfigHoldsTheFreshInstallationDefaults)
{
    const UserConfig config;
    EXPECT_EQ(config.Id, 0);
    EXPECT_EQ(config.WeightValute, WeightValute::Gram);
    EXPECT_EQ(config.CostValute, CostValuteEnum::Euro);
    EXPECT_EQ(config.DefaultCostFactsheet, "Q_Jars,Q_Wicks,W_FragranceOils,W_Wax");
    EXPECT_EQ(config.DefaultCostPerHour, 0.0);
    EXPECT_EQ(config.DefaultCostItemsToString(), (Kinds{K::Q_Jars, K::Q_Wicks, K::W_FragranceOils, K::W_Wax}));
}

struct ParseCase {
    const char *text;
    Kinds expected;
};

TEST(UserConfigTest, DefaultKindsTextYieldsOnlyTheValidKindsInOrder)
{
    const ParseCase cases[] = {
        {"Q_Jars,Q_Wicks,W_FragranceOils,W_Wax,", {K::Q_Jars, K::Q_Wicks, K::W_FragranceOils, K::W_Wax}},
        {"", {}},
        {",, ,\t,", {}},
        {"None,Q_Box,None,", {K::Q_Box}},
        {" Q_Lids ,\tW_Wax\n,", {K::Q_Lids, K::W_Wax}},
        {"Q_Box,Q_Box,", {K::Q_Box, K::Q_Box}},
        // case-sensitive enumeration names only: no display names, no numbers
        {"q_jars,Jars,Q_Jar,Wax,3,10,Q_Wicks", {K::Q_Wicks}},
        {"Q_Jars Q_Wicks", {}},
        {"W_Wax,,Q_Labor,Nonsense,Q_AdditionalCost", {K::W_Wax, K::Q_Labor, K::Q_AdditionalCost}},
    };
    for (const ParseCase &c : cases) {
        UserConfig config;
        config.DefaultCostFactsheet = c.text;
        EXPECT_EQ(config.DefaultCostItemsToString(), c.expected) << "text: \"" << c.text << '"';
    }
}

TEST(CostEntityNamesTest, EveryKindNameReadsBackAsItsKind)
{
    const std::pair<K, const char *> kinds[] = {
        {K::None, "None"},
        {K::W_Wax, "W_Wax"},
        {K::W_FragranceOils, "W_FragranceOils"},
        {K::Q_Jars, "Q_Jars"},
        {K::Q_Wicks, "Q_Wicks"},
        {K::Q_Lids, "Q_Lids"},
        {K::Q_Labels, "Q_Labels"},
        {K::Q_ThanksCart, "Q_ThanksCart"},
        {K::Q_Box, "Q_Box"},
        {K::Q_WickStick, "Q_WickStick"},
        {K::Q_Labor, "Q_Labor"},
        {K::Q_AdditionalCost, "Q_AdditionalCost"},
    };
    for (const auto &[kind, name] : kinds) {
        EXPECT_EQ(CostEntityNames::ToName(kind), name);
        EXPECT_EQ(CostEntityNames::FromName(name), kind) << name;
    }
    EXPECT_EQ(CostEntityNames::ToName(static_cast<K>(10)), "");
    EXPECT_EQ(CostEntityNames::ToName(static_cast<K>(13)), "");
    EXPECT_EQ(CostEntityNames::FromName(""), std::nullopt);
}

// Cache-only cases: SetConfig and GetConfiqStats do not touch the file.
class ConfigCacheTest : public ::testing::Test {
protected:
    void SetUp() override { UserConfigManager::Reset(); }
    void TearDown() override { UserConfigManager::Reset(); }
};

TEST_F(ConfigCacheTest, SetConfigFillsTheCacheAndGetConfiqStatsRebuildsTheRow)
{
    UserConfig row;
    row.Id = 0;
    row.WeightValute = WeightValute::Pound;
    row.CostValute = CostValuteEnum::JapanYen;
    row.DefaultCostPerHour = 17.25;
    row.DefaultCostFactsheet = " Q_Labor,,None,W_Wax";
    UserConfigManager::SetConfig(row);

    EXPECT_EQ(UserConfigManager::WeightValute(), WeightValute::Pound);
    EXPECT_EQ(UserConfigManager::CostValute(), CostValuteEnum::JapanYen);
    EXPECT_EQ(UserConfigManager::DefaultCostPerHour(), 17.25);
    ASSERT_NE(UserConfigManager::DefaultCostFactsheet(), nullptr);
    EXPECT_EQ(*UserConfigManager::DefaultCostFactsheet(), (Kinds{K::Q_Labor, K::W_Wax}));

    const UserConfig stats = UserConfigManager::GetConfiqStats();
    EXPECT_EQ(stats.Id, 0);
    EXPECT_EQ(stats.WeightValute, WeightValute::Pound);
    EXPECT_EQ(stats.CostValute, CostValuteEnum::JapanYen);
    EXPECT_EQ(stats.DefaultCostPerHour, 17.25);
    EXPECT_EQ(stats.DefaultCostFactsheet, "Q_Labor,W_Wax,");
}

TEST_F(ConfigCacheTest, ResetReturnsToGramEuroZeroAndNoList)
{
    UserConfig row;
    row.WeightValute = WeightValute::Kilo;
    row.CostValute = CostValuteEnum::Rupee;
    row.DefaultCostPerHour = 3;
    UserConfigManager::SetConfig(row);

    UserConfigManager::Reset();

    EXPECT_EQ(UserConfigManager::WeightValute(), WeightValute::Gram);
    EXPECT_EQ(UserConfigManager::CostValute(), CostValuteEnum::Euro);
    EXPECT_EQ(UserConfigManager::DefaultCostPerHour(), 0.0);
    EXPECT_EQ(UserConfigManager::DefaultCostFactsheet(), nullptr);
    // No list yet reads as an empty one, never a crash.
    EXPECT_EQ(UserConfigManager::GetConfiqStats().DefaultCostFactsheet, "");
}

} // namespace
