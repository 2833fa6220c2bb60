#pragma once

#include "data/UserConfig.h"
#include "data/UserConfigManager.h"

#include <gtest/gtest.h>

#include <string>

// A test whose configuration cache holds chosen settings; the cache is back to
// its unloaded state afterwards.
class ConfiguredCache : public ::testing::Test {
protected:
    void SetUp() override { UserConfigManager::Reset(); }
    void TearDown() override { UserConfigManager::Reset(); }

    static void configure(WeightValute unit, CostValuteEnum valute, double costPerHour,
                          const std::string &defaultKinds = "")
    {
        UserConfig row;
        row.WeightValute = unit;
        row.CostValute = valute;
        row.DefaultCostPerHour = costPerHour;
        row.DefaultCostFactsheet = defaultKinds;
        UserConfigManager::SetConfig(row);
    }
};
