#include "TempDir.h"

#include "app/MainMenuUI.h"
#include "platform/AppHost.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "scene/SceneModules.h"
#include "screens/converter/GeneralCalcsPanel.h"
#include "screens/cost/CostCalculatorPanel.h"
#include "screens/mix/MixIngredientsPanel.h"
#include "screens/recipe/ReceiptGeneratorPage.h"
#include "screens/rows/ItemRow.h"
#include "screens/weight/WeightCalculatorPanel.h"
#include "testkit/ScenePath.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QQuickWindow>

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

// The scene launched as the running app launches it: real clock, hidden
// screens made after the first frame.
class DeferredScreens : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(host.launch(&error)) << error.toStdString();
        menu = host.scene().findComponent<MainMenuUI>(true);
        ASSERT_TRUE(menu);
    }
    void TearDown() override { host.quit(); }

    TempDir dataDir;
    platform::AppHost host{deferringOptions(dataDir)};
    MainMenuUI *menu = nullptr;
};

// In the running app the hidden screens are created after the first frame.
TEST_F(DeferredScreens, ScreenChosenBeforeItExistsOpensOnceCreated)
{
    menu->ShowWeightCalsPanel();

    ASSERT_TRUE(waitFor([&] { return menu->weightPanel && menu->weightPanel->isVisible(); }));
    EXPECT_TRUE(menu->weightPanel->isAwake());
    EXPECT_FALSE(menu->mainMenuPanel.isActive());
    ASSERT_TRUE(waitFor([&] { return menu->costPanel && menu->settingsPanel && menu->mixPanel; }));
    for (platform::SceneComponent *screen :
         std::initializer_list<platform::SceneComponent *>{menu->costPanel, menu->settingsPanel, menu->mixPanel}) {
        EXPECT_TRUE(screen->isAwake());
        EXPECT_FALSE(screen->isVisible());
    }
    ASSERT_TRUE(waitFor([&] { return host.scene().findComponent<GeneralCalcsPanel>(true) != nullptr; }));
}

int rowsUnder(QQuickItem *item)
{
    int rows = qobject_cast<ItemRow *>(item) ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        rows += rowsUnder(child);
    return rows;
}

// In the running app the list screens make their pooled rows in a turn of
// the event loop after the screen is made, so that their first opening
// finds them made.
TEST_F(DeferredScreens, ListScreensMakeTheirRowsBeforeTheyFirstShow)
{
    ASSERT_TRUE(waitFor([&] { return menu->costPanel && menu->mixPanel; }));

    EXPECT_TRUE(waitFor([&] { return rowsUnder(menu->costPanel) == 40 && rowsUnder(menu->mixPanel) == 20; }))
        << rowsUnder(menu->costPanel) << " cost rows, " << rowsUnder(menu->mixPanel) << " blend rows";
    EXPECT_FALSE(menu->costPanel->isVisible());
    EXPECT_FALSE(menu->mixPanel->isVisible());
}

// The recipe sheet is made in the idle frames after the cost screen shows,
// and its rows in a turn after it, so that its first opening finds them made.
TEST_F(DeferredScreens, RecipeSheetMakesItsRowsBeforeItFirstShows)
{
    ASSERT_TRUE(waitFor([&] { return menu->costPanel != nullptr; }));
    menu->ShowCostCalsPanel();

    ReceiptGeneratorPage *recipe = nullptr;
    auto rowsMade = [&] {
        recipe = recipe ? recipe : host.scene().findComponent<ReceiptGeneratorPage>(true);
        return recipe && recipe->itemRows().size() == 20 && recipe->titleRows().size() == 3
            && recipe->totalRows().size() == 3;
    };
    EXPECT_TRUE(waitFor(rowsMade));
    ASSERT_TRUE(recipe);
    EXPECT_FALSE(recipe->isVisible());
    for (const ReceiptItemRowSlot *row : recipe->itemRows())
        EXPECT_FALSE(row->isVisible());
}

// In the running app a screen's seldom opened overlays are made by the
// first tap that asks for one, and show on that tap.
enum class Screen {
    Weight,
    Cost,
    Blend
};

struct OverlayCase {
    Screen screen;
    // Tapped in turn, the last one asking for the overlay.
    std::vector<const char *> taps;
    const char *overlay;
    // What closes it from inside (for a menu, an entry: each closes the menu).
    const char *close;
};

std::string caseName(const testing::TestParamInfo<OverlayCase> &info)
{
    const char *const screens[] = {"Weight", "Cost", "Blend"};
    std::string name = screens[int(info.param.screen)];
    for (const char *tap : info.param.taps)
        name += tap;
    return name;
}

class OverlayBeforeItIsMade : public DeferredScreens, public testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayBeforeItIsMade, ShowsOnTheFirstTap)
{
    const OverlayCase &c = GetParam();
    ASSERT_TRUE(waitFor([&] { return menu->weightPanel && menu->costPanel && menu->mixPanel; }));

    // No event runs between the screen showing and the tap.
    QQuickItem *screen = nullptr;
    switch (c.screen) {
    case Screen::Weight:
        screen = menu->weightPanel;
        menu->ShowWeightCalsPanel();
        break;
    case Screen::Cost:
        screen = menu->costPanel;
        menu->ShowCostCalsPanel();
        break;
    case Screen::Blend:
        screen = menu->mixPanel;
        menu->ShowMixPanel();
        break;
    }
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
    // It has the keyboard, as an overlay made before the tap would.
    const QQuickItem *focused = host.window()->activeFocusItem();
    EXPECT_TRUE(focused == overlay || overlay->isAncestorOf(focused));

    QQuickItem *close = testkit::findDescendantByName(overlay, QString::fromLatin1(c.close));
    ASSERT_TRUE(close);
    ASSERT_TRUE(QMetaObject::invokeMethod(close, "clicked"));
    EXPECT_FALSE(overlay->isVisible());
}

const OverlayCase overlayCases[] = {
    {Screen::Weight, {"ShowInfoPanel"}, "WeightInfoPanel", "HideInfoPanel"},
    {Screen::Cost, {"ShowInfoPanel"}, "InfoPanel", "InfoPanelClose"},
    {Screen::Cost, {"ShowMenu"}, "MenuPanel", "NewFactsheet"},
    {Screen::Cost, {"AddItemButton"}, "AddCostReportItemPanel", "Close"},
    {Screen::Cost, {"ShowMenu", "ShowAddItemPanel"}, "AddCostReportItemPanel", "Close"},
    {Screen::Blend, {"ShowInfoPanel"}, "InfoPanel", "InfoPanelClose"},
    {Screen::Blend, {"ShowMenu"}, "MenuPanel", "NewFactsheet"},
};

INSTANTIATE_TEST_SUITE_P(Screens, OverlayBeforeItIsMade, testing::ValuesIn(overlayCases), caseName);

} // namespace
