/*
 * Drives the main menu of a running scene and watches which screen shows, in what order screens
 * change and when an interstitial is asked for. SetUp connects a recorder to the visibility of the
 * top-level screens and a spy to the ad manager, so a test clears both, switches screens, then
 * compares. Switches are made by tapping controls or by calling the menu directly. The last tests
 * take the ad manager away and relaunch the scene.
 */
#include "SceneFixture.h"

#include "ads/AdManager.h"
#include "app/MainMenuUI.h"
#include "engagement/PopupsService.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>

#include <functional>

namespace {

using Panel = MainMenuUI::MainMenuPanel;

// Object names in the scene. Both the recorder and expectOnlyShowing walk this list, so a new
// top-level screen must be added here to be watched.
const char *const TopLevel[] = {"mainMenuPanel", "WeightCalculatorPanel", "CostCalculatorPanel", "SettingsUI",
                                "MixIngredientsPanel"};

// Records the order in which the top-level screens open and close.
class MainMenuTest : public SceneFixture {
protected:
    // The base SetUp must run first, since the component lookups and the driver depend on it. A
    // failed ASSERT in SetUp makes GoogleTest skip the test body.
    void SetUp() override
    {
        SceneFixture::SetUp();
        menu = component<MainMenuUI>();
        ads = component<AdManager>();
        ASSERT_TRUE(menu && ads);
        for (const char *name : TopLevel) {
            QQuickItem *screen = driver->find(QString::fromLatin1(name));
            ASSERT_TRUE(screen) << name;
            // The signal arrives after the change, so isVisible() already gives the new state.
            // Capturing name by value is enough because it points at a string literal.
            QObject::connect(screen, &QQuickItem::visibleChanged, screen, [this, screen, name] {
                events.push_back(std::string(screen->isVisible() ? "open " : "close ") + name);
            });
        }
        requests = std::make_unique<QSignalSpy>(ads, &AdManager::interstitialRequested);
    }

    // Checks hidden screens as well as the showing one: for "SettingsUI" the comparison is true
    // for that name and false for the other four. A name that is not in TopLevel would demand that
    // all of them be hidden.
    void expectOnlyShowing(const char *expected)
    {
        for (const char *name : TopLevel)
            EXPECT_EQ(visible(QString::fromLatin1(name)), qstrcmp(name, expected) == 0) << name;
    }

    MainMenuUI *menu = nullptr;
    AdManager *ads = nullptr;
    // Entries read "open " or "close " plus the object name, in the order the signals came.
    std::vector<std::string> events;
    std::unique_ptr<QSignalSpy> requests;
};

TEST_F(MainMenuTest, StartsOnTheMenuWithEveryOtherScreenHidden)
{
    EXPECT_EQ(menu->activePanel(), Panel::MainMenu);
    expectOnlyShowing("mainMenuPanel");
}

TEST_F(MainMenuTest, EachSwitchAsksForOneInterstitialAndClosesBeforeOpening)
{
    // Steps are not independent: each control lies on the screen the step before it left showing,
    // so reordering them would break the taps.
    struct Step {
        const char *control;
        const char *showing;
        int requests;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {"mainMenuPanel/ShowWeightCalsPanel",
         "WeightCalculatorPanel",
         1,
         {"close mainMenuPanel", "open WeightCalculatorPanel"}},
        // settings never asks for an ad
        {"WeightCalculatorPanel/ShowMenuPanel",
         "mainMenuPanel",
         1,
         {"close WeightCalculatorPanel", "open mainMenuPanel"}},
        {"mainMenuPanel/ShowSettingsPanel", "SettingsUI", 0, {"close mainMenuPanel", "open SettingsUI"}},
        // leaving settings does
        {"SettingsUI/ShowMenuPanel", "mainMenuPanel", 1, {"close SettingsUI", "open mainMenuPanel"}},
        {"mainMenuPanel/ShowCostCalsPanel",
         "CostCalculatorPanel",
         1,
         {"close mainMenuPanel", "open CostCalculatorPanel"}},
    };
    for (const Step &step : steps) {
        // Both records are emptied before the tap, so counts and events belong to this step alone.
        events.clear();
        requests->clear();
        tap(QString::fromLatin1(step.control));
        EXPECT_EQ(requests->count(), step.requests) << step.control;
        EXPECT_EQ(events, step.events) << step.control;
        expectOnlyShowing(step.showing);
    }
}

TEST_F(MainMenuTest, CostToMixClosesTheCostScreenFirst)
{
    menu->ShowCostCalsPanel();
    // Drops the entries from opening the cost screen; only the move to the mix screen is compared.
    events.clear();
    menu->ShowMixPanel();
    EXPECT_EQ(events, (std::vector<std::string>{"close CostCalculatorPanel", "open MixIngredientsPanel"}));
    EXPECT_EQ(menu->activePanel(), Panel::Mix);
}

// The ad request comes even though no screen changes: one for the weight screen chosen again, none
// for settings.
TEST_F(MainMenuTest, ChoosingTheShowingScreenAsksForAnAdAndChangesNothing)
{
    menu->ShowWeightCalsPanel();
    events.clear();
    requests->clear();
    menu->ShowWeightCalsPanel();
    EXPECT_EQ(requests->count(), 1);
    EXPECT_TRUE(events.empty());
    menu->ShowSettingsPanel();
    events.clear();
    requests->clear();
    menu->ShowSettingsPanel();
    EXPECT_EQ(requests->count(), 0);
    EXPECT_TRUE(events.empty());
}

// The scene's back-button handler compares the active screen by its name.
TEST_F(MainMenuTest, TheSceneReadsTheActiveScreenByItsEnumName)
{
    MainMenuUI *shell = menu;
    const struct {
        std::function<void()> show;
        const char *name;
    } switches[] = {
        {[shell] { shell->ShowWeightCalsPanel(); }, "WeightCalcs"},
        {[shell] { shell->ShowSettingsPanel(); }, "Settings"},
        {[shell] { shell->ShowMixPanel(); }, "Mix"},
        {[shell] { shell->ShowMenuPanel(); }, "MainMenu"},
    };
    for (const auto &s : switches) {
        s.show();
        // Evaluated in the menu's own QML context, where the scene's type names resolve. For "Mix"
        // the text becomes activePanel === MainMenuUI.MainMenuPanel.Mix, so renaming an enum value
        // breaks this as it would break the scene.
        QQmlExpression isActive(qmlContext(menu), menu,
                                QStringLiteral("activePanel === MainMenuUI.MainMenuPanel.") + QLatin1String(s.name));
        EXPECT_TRUE(isActive.evaluate().toBool()) << s.name;
        EXPECT_FALSE(isActive.hasError()) << isActive.error().toString().toStdString();
    }
}

TEST_F(MainMenuTest, WithoutAnAdManagerEverySwitchStillChangesScreens)
{
    // The ads pointer must not be used after this, so the rest of the test looks at screens only.
    platform::destroyComponent(ads);
    driver->settle();
    menu->ShowWeightCalsPanel();
    expectOnlyShowing("WeightCalculatorPanel");
    menu->ShowMixPanel();
    expectOnlyShowing("MixIngredientsPanel");
    menu->ShowMenuPanel();
    expectOnlyShowing("mainMenuPanel");
}

TEST_F(MainMenuTest, StartUpEntersTheAppAndInitialisesTheAdsOncePerRun)
{
    int entered = 0;
    int initialised = 0;
    // The hook connects to the new scene's objects before its first frame, early enough to catch
    // signals sent during start-up.
    beforeFirstFrame = [&](platform::Scene &scene) {
        auto *popups = scene.findComponent<PopupsService>(true);
        auto *adManager = scene.findComponent<AdManager>(true);
        ASSERT_TRUE(popups && adManager);
        QObject::connect(popups, &PopupsService::entered, popups, [&] { ++entered; });
        QObject::connect(adManager, &AdManager::initializeRequested, adManager, [&] { ++initialised; });
    };
    // The counters run on across launches, so they must equal the run number: 1, then 2. The
    // screen switches and the advance would push them higher if either signal were sent again
    // within a run.
    for (int run = 1; run <= 2; ++run) {
        launch();
        // Fetched again because launch() starts a new scene and the pointer from SetUp belongs to
        // the earlier one.
        menu = component<MainMenuUI>();
        menu->ShowWeightCalsPanel();
        menu->ShowMenuPanel();
        advance(5);
        EXPECT_EQ(entered, run);
        EXPECT_EQ(initialised, run);
    }
}

} // namespace
