/*
 * Drives the cost screen by typing, tapping and calling its panel, then checks the price, the
 * message and the details it shows. A test either builds a sheet of chosen kinds or keeps the four
 * default rows, types the candle, fills rows by position and reads the outcome from the texts or
 * from the sheet behind them. Rows are addressed by index, so the sheet has to be built before
 * they are filled. Many tests end in expectConsistent, which adds the general checks of the screen
 * to the particular ones.
 */
#include "CostScreenFixture.h"

#include "data/UserConfigManager.h"
#include "screens/cost/AddCostReportItemPanel.h"
#include "screens/cost/DetailsCostReportPanel.h"

#include <cstring>

namespace {

using Kind = CostEntityType;

class CostScreenTest : public CostScreenFixture {
protected:
    // The load is a percentage of the wax, not of the whole candle: 220 at 10 means 220 / 1.1 =
    // 200 g of wax and 20 g of oil. The expected prices below rest on this.
    void typeCandle(const char *weight, const char *load)
    {
        type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QLatin1String(weight));
        type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/OilsPercentageText"), QLatin1String(load));
    }
    // Price, amount bought (grams) and share of weight row k.
    void fillWeightRow(int k, const char *price, const char *grams, const char *share = nullptr)
    {
        // Price over amount gives the cost per gram, so 10 for 1000 g is 0.01. Leave share out for
        // the only row of a kind, because its share field is locked at 100.
        setText(input(k, "InfoPriceText"), QLatin1String(price));
        setText(input(k, "InfoWeightText"), QLatin1String(grams));
        if (share)
            setText(input(k, "InfoPercentageText"), QLatin1String(share));
    }
    QString cost() const { return text(QStringLiteral("CostCalculatorPanel/CostPerCandle")); }
    QString message() const { return text(QStringLiteral("CostCalculatorPanel/ResponseMessageText")); }
};

// Shares are added as doubles in row order and compared with 100 without tolerance. That is why
// 33.3, 33.3, 33.4 passes while the same numbers starting with 33.4 are refused: rounding along
// the way leaves the second sum just off 100.
TEST_F(CostScreenTest, ExactSumsOfSharesInRowOrderDecideWhetherTheCostIsShown)
{
    // Needs one share for each kind, in row order. An empty message means the sheet is accepted.
    // Two shares of 0 count as accepted too, so a total of nothing is not reported as a wrong
    // total.
    struct Case {
        std::vector<Kind> kinds;
        std::vector<const char *> shares;
        const char *message;
    };
    const Case cases[] = {
        {{Kind::W_Wax, Kind::W_Wax, Kind::W_Wax}, {"33.3", "33.3", "33.4"}, ""},
        {{Kind::W_Wax, Kind::W_Wax, Kind::W_Wax}, {"33.4", "33.3", "33.3"}, "Please allocate 100% of wax"},
        {{Kind::W_Wax, Kind::W_Wax, Kind::W_Wax}, {"0.1", "64.1", "35.8"}, "Please allocate 100% of wax"},
        {{Kind::W_Wax, Kind::W_Wax}, {"60", "30"}, "Please allocate 100% of wax"},
        {{Kind::W_Wax, Kind::W_Wax}, {"0", "0"}, ""},
        {{Kind::W_FragranceOils, Kind::W_FragranceOils}, {"70", "20"}, "Please allocate 100% of FO"},
        // both kinds short: the oils are named
        {{Kind::W_Wax, Kind::W_Wax, Kind::W_FragranceOils, Kind::W_FragranceOils},
         {"10", "10", "10", "10"},
         "Please allocate 100% of FO"},
        {{}, {}, ""},
    };
    for (const Case &c : cases) {
        build(c.kinds);
        typeCandle("200", "10");
        for (int k = 0; k < int(c.kinds.size()); ++k) {
            fillWeightRow(k, "10", "1000");
            // Shares go in one row at a time, so the total may be wrong midway; only the state
            // after the last row is checked.
            setText(input(k, "InfoPercentageText"), QLatin1String(c.shares[std::size_t(k)]));
        }
        // The case without rows has no first share, and front() on an empty vector is undefined,
        // hence the separate label.
        const std::string label = c.shares.empty() ? "no weight rows" : std::string(c.shares.front());
        EXPECT_EQ(message().toStdString(), c.message) << label;
        // A refused sheet must show no price at all: the total and both detail values fall back to
        // 0, so no figure from an earlier case or a half-filled sheet stays visible.
        if (*c.message != '\0') {
            EXPECT_EQ(cost(), QStringLiteral("0")) << label;
            EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/VaxValueText")),
                      QStringLiteral("0"));
            EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/OilValueText")),
                      QStringLiteral("0"));
        }
        expectConsistent(label);
    }
}

TEST_F(CostScreenTest, ALoneRowHoldsItsKindAtFullShareUntilASecondRowArrives)
{
    build({Kind::W_Wax});
    // 200 g of wax at 5 / 1000 = 0.005 per gram makes the expected cost of 1.
    typeCandle("220", "10");
    fillWeightRow(0, "5", "1000");
    EXPECT_EQ(sheet().CostItems[0]->Percentage, 100);
    EXPECT_FALSE(driver->isEditable(rowPath(0, "InfoPercentageText")));
    const QString before = cost();
    EXPECT_EQ(before, QStringLiteral("1"));

    // The newcomer starts at 0 and the first wax keeps 100, so the total share still holds and the
    // price doesn't move until somebody edits a share.
    panel->AddItem(Kind::W_Wax);
    driver->settle();
    EXPECT_EQ(sheet().CostItems[0]->Percentage, 100);
    EXPECT_EQ(sheet().CostItems[1]->Percentage, 0);
    EXPECT_EQ(cost(), before);
    expectConsistent("second wax");

    // deleting back to one row restores the lock at 100 %
    setText(input(0, "InfoPercentageText"), QStringLiteral("40"));
    // 40 + 0 leaves 60 % of the wax unassigned.
    EXPECT_EQ(message(), QStringLiteral("Please allocate 100% of wax"));
    // Removing the second row must overwrite the typed 40 with 100; otherwise the remaining row
    // would be locked at a share that can never be accepted.
    weightRow(1)->DelteItem_BTN();
    EXPECT_EQ(sheet().CostItems[0]->Percentage, 100);
    EXPECT_EQ(cost(), before);
    expectConsistent("back to one wax");
}

TEST_F(CostScreenTest, WaxDetailWeighsEachWaxByItsShare)
{
    build({Kind::W_Wax, Kind::W_Wax});
    typeCandle("220", "10"); // 200 g of wax, 20 g of oil
    fillWeightRow(0, "10", "1000", "70");
    fillWeightRow(1, "20", "1000", "30");
    // 200 g × (0.7 × 0.01 + 0.3 × 0.02) per gram
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/VaxValueText")), QStringLiteral("2.6"));
    // No row on this sheet holds oil, so the 20 g have no price and the whole cost comes from the
    // wax.
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/OilValueText")), QStringLiteral("0"));
    EXPECT_EQ(cost(), QStringLiteral("2.6"));
}

// With a weight of 0 there are no grams to price, yet jars are counted by the piece and still cost
// something.
TEST_F(CostScreenTest, ACandleOfNoWeightCostsOnlyItsPieceItems)
{
    build({Kind::W_Wax, Kind::W_FragranceOils, Kind::Q_Jars});
    typeCandle("0", "10");
    fillWeightRow(0, "10", "1000");
    fillWeightRow(1, "20", "1000");
    CostQuantitySlot *jars = quantityRow(2);
    // 12 paid for 24 jars gives 12 / 24 = 0.5 per candle, which is the entire expected cost.
    setText(findIn(inputGroup(2, false), "ValueInput"), QStringLiteral("12"));
    setText(findIn(inputGroup(2, true), "ValueInput"), QStringLiteral("24"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/VaxValueText")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/OilValueText")), QStringLiteral("0"));
    EXPECT_EQ(cost(), QStringLiteral("0.5"));
    expectConsistent("weightless candle");
}

// Closing hides the details and clears their values; any edit that recalculates brings them back
// with fresh figures.
TEST_F(CostScreenTest, ClosingTheDetailsZeroesThemUntilTheNextCalculation)
{
    build({Kind::W_Wax});
    typeCandle("220", "10");
    fillWeightRow(0, "10", "1000");
    auto *details = component<DetailsCostReportPanel>();
    tap(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/Close"));
    EXPECT_FALSE(details->isVisible());
    EXPECT_EQ(details->vaxValue, 0);
    // 110 / 1.1 = 100 g of wax at 0.01 per gram gives 1.
    type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("110"));
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/DetailsCostReportPanel/VaxValueText")), QStringLiteral("1"));
}

// The field itself is rewritten when a value is out of range: a load above 99 becomes 99 and a
// negative amount becomes 0. Text that is no number stays as typed, but must not turn the cost
// into NaN.
TEST_F(CostScreenTest, TheCandleRowCapsTheLoadAndReadsNegativeAmountsAsZero)
{
    struct Case {
        const char *input;
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {"OilsPercentageText", "150", "99"}, {"OilsPercentageText", "99", "99"}, {"OilsPercentageText", "-100", "0"},
        {"OilsPercentageText", "x", "x"},    {"WeightText", "-5", "0"},          {"WeightText", "250", "250"},
    };
    // The cases run one after another on the same sheet, so each starts from what the previous one
    // left in the candle.
    for (const Case &c : cases) {
        const QString path = QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/") + QLatin1String(c.input);
        set(path, QLatin1String(c.typed));
        EXPECT_EQ(text(path), QLatin1String(c.shown)) << c.typed;
        // The sheet must hold the number that the shown text parses to, so a corrected field and
        // its stored value cannot drift apart. Both sides are formatted to at most four decimals
        // before they are compared.
        EXPECT_EQ(NumberText::Format(std::strcmp(c.input, "WeightText") == 0 ? sheet().Candle->Weight
                                                                             : sheet().Candle->OilPercentage,
                                     "0.####"),
                  NumberText::Format(NumberText::Parse(c.shown), "0.####"))
            << c.typed;
        EXPECT_NE(cost(), QStringLiteral("NaN")) << c.typed;
    }
}

// Changing the unit reinterprets the number instead of converting it: 200 g at 0.01 costs 2, and
// 200 kg is 200000 g and costs 2000. The load of 0 makes the whole weight wax.
TEST_F(CostScreenTest, CyclingTheCandleUnitCountsTheTypedWeightInTheNewUnit)
{
    build({Kind::W_Wax});
    typeCandle("200", "0");
    fillWeightRow(0, "10", "1000"); // 0.01 per gram
    EXPECT_EQ(cost(), QStringLiteral("2"));
    tap(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/ChangeWeightEditValue"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightValuteText")), QStringLiteral("kg"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText")), QStringLiteral("200"));
    EXPECT_EQ(cost(), QStringLiteral("2000"));
}

// The candle belongs to the sheet, so a new sheet must reset both its values and the texts showing
// them.
TEST_F(CostScreenTest, ANewSheetStartsFromItsOwnCandleNotTheLastOneTyped)
{
    typeCandle("200", "10");
    panel->NewFactsheet();
    driver->settle();
    EXPECT_EQ(sheet().Candle->Weight, 0);
    EXPECT_EQ(sheet().Candle->OilPercentage, 0);
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/OilsPercentageText")), QStringLiteral("0"));
}

TEST_F(CostScreenTest, ANewSheetFromAnEmptyDefaultListHasNoRowsAndNoMessage)
{
    // Has to be stored before the new sheet is requested, since that sheet takes its rows from the
    // default list.
    UserConfigManager::SetDefaultCostFacheet(std::make_shared<CostEntityList>());
    tap(QStringLiteral("CostCalculatorPanel/ShowMenu"));
    tap(QStringLiteral("CostCalculatorPanel/NewFactsheet"));
    EXPECT_FALSE(visible(QStringLiteral("CostCalculatorPanel/MenuPanel")));
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(cost(), QStringLiteral("0"));
    EXPECT_EQ(message(), QString());
    expectConsistent("empty default sheet");
}

TEST_F(CostScreenTest, TheAddDialogOffersEveryKindInOrderAndAppendsOne)
{
    tap(QStringLiteral("CostCalculatorPanel/AddItemButton"));
    auto *dialog = component<AddCostReportItemPanel>();
    ASSERT_TRUE(dialog->isVisible());
    const QStringList expected{
        QStringLiteral("Wax"),         QStringLiteral("Fragrance oil"), QStringLiteral("Jars"),
        QStringLiteral("Wicks"),       QStringLiteral("Lids"),          QStringLiteral("Labels"),
        QStringLiteral("Thanks card"), QStringLiteral("Box"),           QStringLiteral("Wick Sticker"),
        QStringLiteral("Labor"),       QStringLiteral("Additional")};
    // The order matters as well as the content, because the lists are compared entry by entry.
    EXPECT_EQ(dialog->TypesDropdown.options(), expected);
    select(QStringLiteral("CostCalculatorPanel/AddCostReportItemPanel/TypesDropdown"), QStringLiteral("Fragrance oil"));
    tap(QStringLiteral("CostCalculatorPanel/AddCostReportItemPanel/Add"));
    EXPECT_FALSE(dialog->isVisible());
    // Stops the test here if the row was not added, as index 4 below would then be past the end of
    // the list.
    ASSERT_EQ(itemCount(), 5);
    EXPECT_EQ(sheet().CostItems[4]->QType, Kind::W_FragranceOils);
    // Row 2 is the oil of the default sheet; it keeps its full share when a second oil is
    // appended.
    EXPECT_EQ(sheet().CostItems[2]->Percentage, 100);
    expectConsistent("second oil");

    // Closing the dialog instead of confirming it must leave the sheet alone.
    tap(QStringLiteral("CostCalculatorPanel/AddItemButton"));
    tap(QStringLiteral("CostCalculatorPanel/AddCostReportItemPanel/Close"));
    EXPECT_EQ(itemCount(), 5);
}

TEST_F(CostScreenTest, TheAddButtonShowsExactlyWhileTheSheetHasRoomAndTheLimitHolds)
{
    // Starts at the four default rows and adds until there are 20. The button is checked before
    // each addition, so it is still expected at 19 rows.
    for (int n = itemCount(); n < 20; ++n) {
        EXPECT_TRUE(visible(QStringLiteral("CostCalculatorPanel/AddItemButton"))) << n;
        panel->AddItem(Kind::Q_Box);
    }
    EXPECT_FALSE(visible(QStringLiteral("CostCalculatorPanel/AddItemButton")));
    // The limit is also kept when the panel is called directly, without the hidden button.
    panel->ShowAddItemPanel();
    EXPECT_FALSE(component<AddCostReportItemPanel>()->isVisible());
    panel->AddItem(Kind::Q_Box); // ignored, not a crash
    EXPECT_EQ(itemCount(), 20);
    expectConsistent("full sheet");
    quantityRow(19)->DelteItem_BTN();
    EXPECT_TRUE(visible(QStringLiteral("CostCalculatorPanel/AddItemButton")));

    // a list of more kinds than rows builds a sheet of the first 20
    std::vector<Kind> kinds(25, Kind::Q_Lids);
    // A different kind in the twentieth place shows that the list is cut after its first 20
    // entries, not shortened some other way.
    kinds[19] = Kind::W_Wax;
    panel->StartBuildedReport(kinds);
    EXPECT_EQ(itemCount(), 20);
    EXPECT_EQ(sheet().CostItems[19]->QType, Kind::W_Wax);
    EXPECT_FALSE(visible(QStringLiteral("CostCalculatorPanel/AddItemButton")));
    expectConsistent("built from 25 kinds");
}

// The default sheet has rows 0 to 3. Positions outside that range, moves that would carry the last
// or first row over the edge, and the kind None must all be ignored.
TEST_F(CostScreenTest, OutOfRangePositionsFromRowsChangeNothing)
{
    const auto item = sheet().CostItems[0];
    panel->UpdateItem(item, false, 7);
    panel->UpdateItem(item, true, -1);
    panel->DeleteItem(4, 0, Kind::Q_Jars);
    panel->DeleteItem(-1, 0, Kind::Q_Jars);
    panel->MoveItem(true, 3);
    panel->MoveItem(false, 0);
    panel->AddItem(Kind::None);
    EXPECT_EQ(itemCount(), 4);
    expectConsistent("after ignored calls");
}

TEST_F(CostScreenTest, TheMenuAndTheOverlayCloseWhenTheScreenIsLeft)
{
    tap(QStringLiteral("CostCalculatorPanel/ShowMenu"));
    EXPECT_TRUE(visible(QStringLiteral("CostCalculatorPanel/MenuPanel")));
    // The menu covers the header; a person would have to close it first, but
    // the screen can be left under both (a phone's back button, an ad).
    component<CostCalculatorPanel>()->ShowInfoPanel();
    EXPECT_TRUE(visible(QStringLiteral("CostCalculatorPanel/InfoPanel")));
    // Leaves the screen by raising its signal directly, with both the menu and the overlay still
    // open.
    QMetaObject::invokeMethod(driver->find(QStringLiteral("CostCalculatorPanel")), "menuRequested");
    tap(QStringLiteral("mainMenuPanel/ShowCostCalsPanel"));
    EXPECT_FALSE(visible(QStringLiteral("CostCalculatorPanel/MenuPanel")));
    EXPECT_FALSE(visible(QStringLiteral("CostCalculatorPanel/InfoPanel")));
    // Opening and closing the overlay once more shows that being forced shut has not left it
    // stuck.
    tap(QStringLiteral("CostCalculatorPanel/ShowInfoPanel"));
    tap(QStringLiteral("CostCalculatorPanel/InfoPanelClose"));
    EXPECT_FALSE(visible(QStringLiteral("CostCalculatorPanel/InfoPanel")));
}

} // namespace
