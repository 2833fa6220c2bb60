#pragma once

#include "SqliteProbe.h"
#include "TempDir.h"

#include "data/DataManager.h"
#include "data/UserConfigManager.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <gtest/gtest.h>

// Log lines show as text when an expectation fails.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A data folder of its own for each test, and launches of the store in it.
class ConfigStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Storage::setDataFolder(dir.path());
        UserConfigManager::Reset();
    }
    void TearDown() override { UserConfigManager::Reset(); }

    // The database file in the current data folder.
    static QString databasePath() { return platform::Storage::dataFolder() + "/" + DataManager::DatabaseName; }

    // What a fresh launch of the app does before any screen reads the cache.
    void launch()
    {
        UserConfigManager::Reset();
        DataManager::SetData();
    }

    // Writes a database holding the given SQL, as an older or foreign version might have left it.
    void writeDatabase(const std::string &sql)
    {
        SqliteProbe probe(databasePath());
        probe.exec(sql);
    }

    static std::vector<CostEntityType> cachedKinds()
    {
        const auto list = UserConfigManager::DefaultCostFactsheet();
        return list ? *list : std::vector<CostEntityType>{};
    }

    TempDir dir;
    platform::LogCapture log;
};

// Gram, euro, rate 0 and the four default kinds: the cache of a fresh installation.
inline void expectDefaultCache()
{
    using K = CostEntityType;
    EXPECT_EQ(UserConfigManager::WeightValute(), WeightValute::Gram);
    EXPECT_EQ(UserConfigManager::CostValute(), CostValuteEnum::Euro);
    EXPECT_EQ(UserConfigManager::DefaultCostPerHour(), 0.0);
    ASSERT_NE(UserConfigManager::DefaultCostFactsheet(), nullptr);
    EXPECT_EQ(*UserConfigManager::DefaultCostFactsheet(),
              (std::vector<K>{K::Q_Jars, K::Q_Wicks, K::W_FragranceOils, K::W_Wax}));
}

inline const char *const kUserConfigTable =
    "CREATE TABLE \"UserConfig\" (\"Id\" integer PRIMARY KEY NOT NULL, \"WeightValute\" integer,"
    " \"CostValute\" integer, \"DefaultCostFactsheet\" varchar, \"DefaultCostPerHour\" float);";
