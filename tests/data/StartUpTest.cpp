#include "ConfigStoreFixture.h"
#include "SceneFixture.h"

namespace {

class StartUpTest : public SceneFixture {
protected:
    QString databasePath() const { return dataDir.path() + "/" + DataManager::DatabaseName; }
};

// The scene's own start-up, not a direct call of the load: it must run before
// any screen reads the cache, and nothing at start-up may save.
TEST_F(StartUpTest, FirstLaunchOnAnEmptyFolderLeavesExactlyTheDefaultRow)
{
    const std::vector<StoredRow> rows = storedRows(databasePath());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 0);
    EXPECT_EQ(rows[0].weightValute, 0);
    EXPECT_EQ(rows[0].costValute, 0);
    // No comma behind the last name: no setter has rewritten the row.
    EXPECT_EQ(rows[0].defaultCostFactsheet, "Q_Jars,Q_Wicks,W_FragranceOils,W_Wax");
    EXPECT_EQ(rows[0].defaultCostPerHour, 0.0);

    expectDefaultCache();
    EXPECT_TRUE(log.hasDevLine("Database written"));
}

TEST_F(StartUpTest, RelaunchReadsBackWhatTheLastRunSaved)
{
    UserConfigManager::SetCostValute(CostValuteEnum::UnitedStatesDollar);
    UserConfigManager::SetCostPerHourValute(9.5);

    launch();

    EXPECT_EQ(UserConfigManager::CostValute(), CostValuteEnum::UnitedStatesDollar);
    EXPECT_EQ(UserConfigManager::DefaultCostPerHour(), 9.5);
    const std::vector<StoredRow> rows = storedRows(databasePath());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].costValute, 107);
}

} // namespace
