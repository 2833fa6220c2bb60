#pragma once

#include "CostScreenProbe.h"
#include "SceneFixture.h"

// The cost screen opened from the menu on the default sheet (jars, wicks,
// fragrance oil, wax), with checks of what must hold after every operation.
class CostScreenFixture : public SceneFixture, protected CostScreenProbe {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        tap(QStringLiteral("mainMenuPanel/ShowCostCalsPanel"));
        panel = component<CostCalculatorPanel>();
        ASSERT_TRUE(panel);
        scrollPanel = driver->find(QStringLiteral("CostCalculatorPanel/ScrollPanel"));
        ASSERT_TRUE(scrollPanel);
        for (QQuickItem *row : scrollPanel->childItems())
            pooledRows.insert(row);
        probeDriver = driver.get();
    }

    // Replaces the sheet with one new item of each kind, as the kind chooser does.
    void build(const std::vector<CostEntityType> &kinds)
    {
        panel->StartBuildedReport(kinds);
        driver->settle();
    }
};
