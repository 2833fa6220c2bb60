#pragma once

#include "ChooserProbe.h"
#include "CostScreenProbe.h"
#include "MixScreenProbe.h"

#include "platform/AppHost.h"
#include "platform/Scene.h"
#include "testkit/SceneDriver.h"
#include "testkit/WalkChecks.h"

#include <gtest/gtest-spi.h>

#include <memory>
#include <string>

// The list screens' own checks (those the screen tests run after every
// operation) as walk checks: each probes its screen while it is shown, and
// its test failures become the problems.
// The probe's test failures while it checks, as problems.
template <class Probe>
QStringList failuresOf(const Probe &probe)
{
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        probe.expectConsistent("after the step");
    }
    QStringList found;
    for (int k = 0; k < failures.size(); ++k)
        found.append(QString::fromStdString(failures.GetTestPartResult(k).message()));
    return found;
}

template <class Panel, class Probe>
class ListScreenCheck final : public testkit::WalkCheck {
public:
    ListScreenCheck(QString name, QString scrollPath)
        : m_name(std::move(name))
        , m_scrollPath(std::move(scrollPath))
    {}

    QString name() const override { return m_name; }

    void launched(platform::AppHost &host) override
    {
        m_driver = std::make_unique<testkit::SceneDriver>(host);
        m_probe = Probe();
        m_probe.probeDriver = m_driver.get();
    }

    QStringList problems(platform::AppHost &host) override
    {
        if (!m_probe.panel && !adopt(host))
            return {};
        if (!m_probe.panel->isVisible())
            return {}; // some checks read controls that only show with the screen
        return failuresOf(m_probe);
    }

private:
    // The rows the screen holds when it is first seen are its pools.
    bool adopt(platform::AppHost &host)
    {
        auto *panel = host.scene().findComponent<Panel>(true);
        if (!panel || !panel->isVisible())
            return false;
        m_probe.panel = panel;
        m_probe.scrollPanel = m_driver->find(m_scrollPath);
        if (!m_probe.scrollPanel)
            return false;
        for (QQuickItem *row : m_probe.scrollPanel->childItems())
            m_probe.pooledRows.insert(row);
        return true;
    }

    QString m_name;
    QString m_scrollPath;
    std::unique_ptr<testkit::SceneDriver> m_driver;
    Probe m_probe;
};

// The kind chooser's entries against its selection, while it shows.
class ChooserCheck final : public testkit::WalkCheck {
public:
    QString name() const override { return QStringLiteral("kind chooser entries"); }
    void launched(platform::AppHost & /*host*/) override { m_probe = ChooserProbe(); }
    QStringList problems(platform::AppHost &host) override
    {
        m_probe.chooser = host.scene().findComponent<ItemTypeSelectPanel>(true);
        if (!m_probe.chooser || !m_probe.chooser->isVisible())
            return {};
        return failuresOf(m_probe);
    }

private:
    ChooserProbe m_probe;
};

inline std::shared_ptr<testkit::WalkCheck> costScreenCheck()
{
    return std::make_shared<ListScreenCheck<CostCalculatorPanel, CostScreenProbe>>(
        QStringLiteral("cost screen rows and totals"), QStringLiteral("CostCalculatorPanel/ScrollPanel"));
}

inline std::shared_ptr<testkit::WalkCheck> mixScreenCheck()
{
    return std::make_shared<ListScreenCheck<MixIngredientsPanel, MixScreenProbe>>(
        QStringLiteral("blend screen rows and totals"), QStringLiteral("MixIngredientsPanel/ScrollPanel"));
}
