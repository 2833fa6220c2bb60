/*
 * Drives the kind chooser by taps and direct calls, both in build mode, where confirming makes a
 * new cost sheet, and in settings mode, where it stores the defaults. A test usually stores
 * defaults, opens the chooser on them, chooses and removes entries, then saves, cleans or closes.
 * Defaults have to be stored before opening, because opening fills the list from them. The checks
 * then look at the chosen kinds and their keys, the stored defaults and the sheet, which must
 * change only on the path meant to change them.
 */
#include "ChooserFixture.h"

#include "platform/DebugPanel.h"

#include <QSignalSpy>

#include <stdexcept>

namespace {

class ChooserTest : public ChooserFixture {};

TEST_F(ChooserTest, OpensOnTheStoredDefaultsInOrderWithWaxAndOilGreyed)
{
    storeDefaults({Kind::W_Wax, Kind::W_FragranceOils, Kind::Q_Jars});
    openBuildMode();
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(keys(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(chosenKinds(), (std::vector<Kind>{Kind::W_Wax, Kind::W_FragranceOils, Kind::Q_Jars}));
    EXPECT_EQ(text(QStringLiteral("ItemTypeSelectPanel/SaveButtonText")), QStringLiteral("Build"));
    EXPECT_FALSE(chooser->isSettingsMode());
    expectConsistent("opened");

    // A greyed entry is a disabled control: a person cannot tap it.
    EXPECT_NE(driver->tap(QStringLiteral("ItemTypeSelectPanel/allContent/0")), QString());
    // Calling the entry directly gets past the disabled control that stops a tap, so this shows
    // that the entry itself refuses a second wax.
    entryOf(Kind::W_Wax)->SelectItem();
    EXPECT_EQ(chosenKinds().size(), 3U) << "a greyed entry ignores the tap";
    expectConsistent("greyed wax tapped");
}

TEST_F(ChooserTest, KeysAreNeverRenumberedAndTheSheetIsBuiltInKeyOrder)
{
    storeDefaults({Kind::W_Wax, Kind::W_FragranceOils, Kind::Q_Jars});
    openBuildMode();
    // Holding the pointer keeps the old sheet alive, so a new one cannot get the same address and
    // the later comparison really proves a replacement.
    const std::shared_ptr<CostFactsheet> before = costPanel->factsheet();
    remove(1);
    expectConsistent("key 1 removed");
    choose(Kind::Q_Lids);
    // Removing position 1 leaves keys 0 and 2, and lids get 2 + 1 = 3; the gap at 1 is not filled.
    EXPECT_EQ(keys(), (std::vector<int>{0, 2, 3}));
    expectConsistent("lids chosen");
    // Removing the last key and choosing again continues above the largest key in use.
    remove(2);
    // Position 2 held key 3, the lids. With them gone the largest key is 2, so the first wicks get
    // 3 again and the second get 4.
    choose(Kind::Q_Wicks);
    EXPECT_EQ(keys(), (std::vector<int>{0, 2, 3}));
    choose(Kind::Q_Wicks);
    EXPECT_EQ(keys(), (std::vector<int>{0, 2, 3, 4}));
    expectConsistent("two wicks");

    tap(QStringLiteral("ItemTypeSelectPanel/Save_BTN"));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(chooser->selection().empty());
    EXPECT_NE(costPanel->factsheet(), before);
    std::vector<Kind> built;
    for (const auto &item : costPanel->factsheet()->CostItems)
        built.push_back(item->QType);
    // Keys 0, 2, 3 and 4 in rising order; the removed oil and lids leave no trace, and the doubled
    // wicks give two rows.
    EXPECT_EQ(built, (std::vector<Kind>{Kind::W_Wax, Kind::Q_Jars, Kind::Q_Wicks, Kind::Q_Wicks}));
    EXPECT_EQ(costPanel->pairCount(), 4);
    EXPECT_FALSE(visible(QStringLiteral("CostCalculatorPanel/MenuPanel")));
    // Building takes the current selection and leaves the stored defaults as they were.
    EXPECT_EQ(storedDefaults(), (std::vector<Kind>{Kind::W_Wax, Kind::W_FragranceOils, Kind::Q_Jars}));
    expectConsistent("built");
}

TEST_F(ChooserTest, RemovingWaxOrOilMakesItsEntrySelectableAgain)
{
    // Opening and closing once leaves the cost menu open behind the chooser, so each round below
    // needs only the BuildNewReport tap.
    openBuildMode();
    tap(QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN"));
    for (Kind kind : {Kind::W_Wax, Kind::W_FragranceOils}) {
        SCOPED_TRACE(StringConvert::TypeToString(kind));
        // Jars come first so that the kind under test sits at position 1, the one removed below.
        storeDefaults({Kind::Q_Jars, kind});
        tap(QStringLiteral("CostCalculatorPanel/MenuPanel/BuildNewReport"));
        EXPECT_TRUE(entryOf(kind)->isDisabled());
        remove(1);
        EXPECT_FALSE(entryOf(kind)->isDisabled());
        expectConsistent("removed");
        choose(kind);
        EXPECT_EQ(chosenKinds(), (std::vector<Kind>{Kind::Q_Jars, kind}));
        EXPECT_TRUE(entryOf(kind)->isDisabled());
        expectConsistent("chosen again");
        tap(QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN"));
        expectConsistent("closed");
    }
}

TEST_F(ChooserTest, WithTwentyChosenAFurtherChoiceAddsNothingAndLeavesTheEntryAsItWas)
{
    // Starting from an empty list, twenty taps use up exactly the keys 0 to 19.
    storeDefaults({});
    openBuildMode();
    EXPECT_TRUE(chooser->selection().empty());
    for (int i = 0; i < 20; ++i)
        tap(QStringLiteral("ItemTypeSelectPanel/allContent/3")); // Wicks
    EXPECT_EQ(chooser->selectedCount(), 20);
    expectConsistent("twenty wicks");
    // The entries stay enabled; the taps are ignored.
    for (const char *path : {"ItemTypeSelectPanel/allContent/0", "ItemTypeSelectPanel/allContent/4"})
        tap(QLatin1String(path));
    EXPECT_EQ(chooser->selectedCount(), 20);
    // Wax is greyed once it is chosen, so an enabled entry here shows that the refused tap did not
    // grey it on the way.
    EXPECT_FALSE(entryOf(Kind::W_Wax)->isDisabled());
    EXPECT_EQ(keys().back(), 19);
    expectConsistent("full");
    // One out makes room for one, above the largest key.
    remove(0);
    tap(QStringLiteral("ItemTypeSelectPanel/allContent/0"));
    // The selection is ordered by key, so its last element is the newest. Keys 1 to 19 were left,
    // which makes the new key 19 + 1 = 20 even though only twenty entries are chosen.
    EXPECT_EQ(chooser->selection().rbegin()->first, 20);
    EXPECT_EQ(chooser->selection().rbegin()->second, Kind::W_Wax);
    expectConsistent("wax in place of the first");
}

TEST_F(ChooserTest, CleanReturnsToTheStoredDefaultsAndKeepsTheMode)
{
    const std::vector<Kind> defaults{Kind::Q_Jars, Kind::W_Wax};
    storeDefaults(defaults);
    for (bool settings : {false, true}) {
        SCOPED_TRACE(settings ? "settings mode" : "build mode");
        if (settings)
            openSettingsMode();
        else
            openBuildMode();
        // Both defaults go and two other kinds come in, so nothing that Clean has to bring back is
        // still in the list.
        remove(1);
        remove(0);
        choose(Kind::Q_Box);
        choose(Kind::W_FragranceOils);
        tap(QStringLiteral("ItemTypeSelectPanel/Clean_BTN"));
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_EQ(chooser->isSettingsMode(), settings);
        EXPECT_EQ(text(QStringLiteral("ItemTypeSelectPanel/SaveButtonText")),
                  settings ? QStringLiteral("Save") : QStringLiteral("Build"));
        EXPECT_EQ(chosenKinds(), defaults);
        // Clean fills the list afresh, so the keys start at 0 again, unlike after a removal, which
        // leaves the other keys alone.
        EXPECT_EQ(keys(), (std::vector<int>{0, 1}));
        expectConsistent("cleaned");
        tap(QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN"));
    }
    // Neither Clean nor closing writes to the store, in settings mode as little as in build mode.
    EXPECT_EQ(storedDefaults(), defaults);
}

TEST_F(ChooserTest, ClosingWithoutConfirmingChangesNeitherTheDefaultsNorTheSheet)
{
    storeDefaults({Kind::W_Wax, Kind::Q_Jars});
    openBuildMode();
    const std::shared_ptr<CostFactsheet> sheet = costPanel->factsheet();
    const std::size_t items = sheet->CostItems.size();
    // One addition and one removal, so that both kinds of edit are shown to be dropped on closing.
    choose(Kind::Q_Lids);
    remove(0);
    tap(QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN"));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(chooser->selection().empty());
    EXPECT_EQ(costPanel->factsheet(), sheet);
    // The same pointer alone would not reveal rows added or removed in place, so the size is
    // compared as well.
    EXPECT_EQ(sheet->CostItems.size(), items);
    EXPECT_EQ(storedDefaults(), (std::vector<Kind>{Kind::W_Wax, Kind::Q_Jars}));
    // The menu stays open behind the chooser.
    EXPECT_TRUE(visible(QStringLiteral("CostCalculatorPanel/MenuPanel")));
    expectConsistent("closed");

    openSettingsMode();
    choose(Kind::Q_Box);
    tap(QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN"));
    EXPECT_EQ(storedDefaults(), (std::vector<Kind>{Kind::W_Wax, Kind::Q_Jars}));
    EXPECT_EQ(costPanel->factsheet(), sheet);
}

TEST_F(ChooserTest, AnEmptyBuildGivesASheetWithNoRows)
{
    openBuildMode();
    // The remaining entries move up after each removal, so taking position 0 until none is shown
    // works for whatever number of defaults the chooser opened on.
    while (!shownEntries().isEmpty())
        remove(0);
    tap(QStringLiteral("ItemTypeSelectPanel/Save_BTN"));
    EXPECT_TRUE(costPanel->factsheet()->CostItems.empty());
    EXPECT_EQ(costPanel->pairCount(), 0);
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPerCandle")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/ResponseMessageText")), QString());
}

TEST_F(ChooserTest, SettingsModeStoresTheListInChoosingOrderAndBuildsNothing)
{
    // The cost screen is opened first because openBuildMode sets costPanel, which openSettingsMode
    // does not touch.
    openBuildMode();
    tap(QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN"));
    const std::shared_ptr<CostFactsheet> sheet = costPanel->factsheet();
    // Created only after the build mode chooser is closed, so it counts signals from the settings
    // session alone.
    QSignalSpy builds(chooser, &ItemTypeSelectPanel::StartBuildedReport);

    openSettingsMode();
    EXPECT_TRUE(chooser->isSettingsMode());
    EXPECT_EQ(text(QStringLiteral("ItemTypeSelectPanel/SaveButtonText")), QStringLiteral("Save"));
    while (!shownEntries().isEmpty())
        remove(0);
    // Labor is chosen on both sides of wax: the stored list must keep the duplicate and the order
    // of choosing, not group or sort by kind.
    choose(Kind::Q_Labor);
    choose(Kind::W_Wax);
    choose(Kind::Q_Labor);
    tap(QStringLiteral("ItemTypeSelectPanel/Save_BTN"));
    EXPECT_FALSE(chooser->isVisible());
    const std::vector<Kind> saved{Kind::Q_Labor, Kind::W_Wax, Kind::Q_Labor};
    EXPECT_EQ(storedDefaults(), saved);
    EXPECT_EQ(builds.count(), 0);
    EXPECT_EQ(costPanel->factsheet(), sheet);

    // Stored: a relaunch opens on them, and a new sheet is made of them.
    launch();
    // The chooser is looked up again after the launch, as SetUp did before; openBuildMode renews
    // costPanel in the same way.
    chooser = component<ItemTypeSelectPanel>();
    openBuildMode();
    EXPECT_EQ(chosenKinds(), saved);
    tap(QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN"));
    // This path makes the sheet straight from the stored defaults, without a selection from the
    // chooser.
    tap(QStringLiteral("CostCalculatorPanel/MenuPanel/NewFactsheet"));
    std::vector<Kind> kinds;
    for (const auto &item : costPanel->factsheet()->CostItems)
        kinds.push_back(item->QType);
    EXPECT_EQ(kinds, saved);
}

TEST_F(ChooserTest, AFailedStoreIsLoggedAfterTenSpacesAndTheChooserClosesAsUsual)
{
    storeDefaults({Kind::Q_Jars});
    // The store is replaced by one that throws, so the save fails without touching a real file.
    ItemTypeSelectPanel::setDefaultsStore(
        [](const std::shared_ptr<CostEntityList> &) { throw std::runtime_error("disk is full"); });
    openSettingsMode();
    choose(Kind::Q_Box);
    tap(QStringLiteral("ItemTypeSelectPanel/Save_BTN"));
    // The replacement is set on the class and not on this chooser, so it would outlive the test.
    // It is taken away before the first check, where no failing assertion can skip it.
    ItemTypeSelectPanel::setDefaultsStore({});
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(chooser->selection().empty());
    const QStringList logLines = DebugPanel::SceneInstance()->ErrorMessage.text().split(QLatin1Char('\n'));
    // The whole line has to match, its ten leading spaces included, and it may occur only once.
    EXPECT_EQ(logLines.count(QStringLiteral("          disk is full")), 1)
        << logLines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(logLines.back(), QStringLiteral("          disk is full"));
    EXPECT_EQ(storedDefaults(), (std::vector<Kind>{Kind::Q_Jars}));
    expectConsistent("closed after the failure");
}

TEST_F(ChooserTest, EntriesAreMadeOnceAndRecycledOverManyOpenings)
{
    storeDefaults({Kind::W_Wax, Kind::W_FragranceOils, Kind::Q_Jars, Kind::Q_Wicks});
    openBuildMode();
    // Entries are remembered by address, so an entry destroyed and made again would normally show
    // up as a difference at the end.
    const QList<SelectableItemTypeSlot *> firstEntries = allEntries();
    const QList<QQuickItem *> made = selectedContent()->childItems();
    const QSet<QQuickItem *> pooled(made.begin(), made.end());
    for (int round = 0; round < 6; ++round) {
        // Each round starts from the four defaults and grows to twelve chosen entries, which stays
        // below the limit of twenty, so no choice is ignored.
        for (int i = 0; i < 8; ++i)
            choose(Kind::Q_Labels);
        remove(1);
        // Even rounds end with Clean, which leaves the chooser open; odd rounds close it, and it
        // is then reopened for the next one.
        tap(round % 2 ? QStringLiteral("ItemTypeSelectPanel/ClosePanel_BTN")
                      : QStringLiteral("ItemTypeSelectPanel/Clean_BTN"));
        expectConsistent("round " + std::to_string(round));
        if (!chooser->isVisible()) {
            tap(QStringLiteral("CostCalculatorPanel/MenuPanel/BuildNewReport"));
            expectConsistent("reopened");
        }
    }
    EXPECT_EQ(allEntries(), firstEntries);
    const QList<QQuickItem *> now = selectedContent()->childItems();
    // Compared as sets, because recycling may change the order of the children but must neither
    // add nor lose one.
    EXPECT_EQ(QSet<QQuickItem *>(now.begin(), now.end()), pooled) << "no entry made after the first opening";
}

} // namespace
