#include "TempDir.h"

#include "app/MainMenuUI.h"
#include "platform/AppHost.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "scene/SceneModules.h"
#include "screens/converter/GeneralCalcsPanel.h"
#include "screens/cost/CostCalculatorPanel.h"
#include "screens/mix/MixIngredientsPanel.h"
#include "screens/weight/WeightCalculatorPanel.h"
#include "testkit/ScenePath.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until done() holds or five seconds have passed.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

platform::AppHost::Options deferringOptions(const TempDir &dataDir)
{
    platform::AppHost::Options options = scene::hostOptions();
    options.dataFolder = dataDir.path();
    options.preferences = std::make_shared<platform::MemoryPreferenceStore>();
    return options;
}

// In the running app the hidden screens are created after the first frame.
TEST(DeferredScreens, ScreenChosenBeforeItExistsOpensOnceCreated)
{
    TempDir dataDir;
    platform::AppHost host(deferringOptions(dataDir));
    QString error;
    ASSERT_TRUE(host.launch(&error)) << error.toStdString();

    auto *menu = host.scene().findComponent<MainMenuUI>(true);
    ASSERT_TRUE(menu);
    menu->ShowWeightCalsPanel();

    ASSERT_TRUE(waitFor([&] { return menu->weightPanel && menu->weightPanel->isVisible(); }));
    EXPECT_TRUE(menu->weightPanel->isAwake());
    EXPECT_FALSE(host.scene().findComponent<MainMenuUI>(true)->mainMenuPanel.isActive());
    ASSERT_TRUE(waitFor([&] { return menu->costPanel && menu->settingsPanel && menu->mixPanel; }));
    for (platform::SceneComponent *screen :
         std::initializer_list<platform::SceneComponent *>{menu->costPanel, menu->settingsPanel, menu->mixPanel}) {
        EXPECT_TRUE(screen->isAwake());
        EXPECT_FALSE(screen->isVisible());
    }
    ASSERT_TRUE(waitFor([&] { return host.scene().findComponent<GeneralCalcsPanel>(true) != nullptr; }));
    host.quit();
}

// In the running app a list screen's seldom opened overlays are made by the
// first tap that asks for one, and show on that tap.
struct OverlayCase {
    bool blend;
    // Tapped in turn, the last one asking for the overlay.
    std::vector<const char *> taps;
    const char *overlay;
};

class OverlayBeforeItIsMade : public testing::TestWithParam<OverlayCase> {};

TEST_P(OverlayBeforeItIsMade, ShowsOnTheFirstTap)
{
    const OverlayCase &c = GetParam();
    TempDir dataDir;
    platform::AppHost host(deferringOptions(dataDir));
    QString error;
    ASSERT_TRUE(host.launch(&error)) << error.toStdString();
    auto *menu = host.scene().findComponent<MainMenuUI>(true);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(waitFor([&] { return menu->costPanel && menu->mixPanel; }));

    // No event runs between the screen showing and the tap.
    QQuickItem *screen = c.blend ? static_cast<QQuickItem *>(menu->mixPanel) : menu->costPanel;
    if (c.blend)
        menu->ShowMixPanel();
    else
        menu->ShowCostCalsPanel();
    ASSERT_TRUE(screen->isVisible());
    ASSERT_FALSE(testkit::findDescendantByName(screen, QString::fromLatin1(c.overlay)));
    for (const char *name : c.taps) {
        QQuickItem *button = testkit::findDescendantByName(screen, QString::fromLatin1(name));
        ASSERT_TRUE(button && button->isVisible()) << name;
        ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked"));
    }

    QQuickItem *overlay = testkit::findDescendantByName(screen, QString::fromLatin1(c.overlay));
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isVisible());
    host.quit();
}

INSTANTIATE_TEST_SUITE_P(ListScreens, OverlayBeforeItIsMade,
                         testing::Values(OverlayCase{false, {"ShowInfoPanel"}, "InfoPanel"},
                                         OverlayCase{false, {"ShowMenu"}, "MenuPanel"},
                                         OverlayCase{false, {"AddItemButton"}, "AddCostReportItemPanel"},
                                         OverlayCase{false, {"ShowMenu", "ShowAddItemPanel"}, "AddCostReportItemPanel"},
                                         OverlayCase{true, {"ShowInfoPanel"}, "InfoPanel"},
                                         OverlayCase{true, {"ShowMenu"}, "MenuPanel"}),
                         [](const testing::TestParamInfo<OverlayCase> &info) {
                             std::string name = info.param.blend ? "Blend" : "Cost";
                             for (const char *tap : info.param.taps)
                                 name += tap;
                             return name;
                         });

} // namespace
