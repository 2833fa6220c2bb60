/*
 * Checks the rows of the cost screen: what a row shows, what its CostItem holds and what the
 * candle costs have to agree. A test fills the sheet with build() or hands a ready one to
 * SetPanel(), then works the rows by taps, by typed text or by calling their methods. Rows are
 * pooled and reused, and they make their inputs only when needed, so several tests look at what a
 * row keeps, drops or catches up on. Pointers to rows are fetched after the sheet is filled,
 * because filling it hands the rows out anew.
 */
#include "CostScreenFixture.h"

#include "data/UserConfigManager.h"

namespace {

using Kind = CostEntityType;

class CostRowsTest : public CostScreenFixture {
protected:
    QString label(int k, const char *name) const { return text(rowPath(k, name)); }
    static double height(QQuickItem *row) { return row->height(); }

    // Opens a sheet of one labour item: 2 h 30 min (150 minutes) for 4 candles.
    std::shared_ptr<CostItem> openLabourSheet()
    {
        auto item = std::make_shared<CostItem>(0, Kind::Q_Labor);
        item->Count = 150;
        item->Weight = 4;
        auto factsheet = std::make_shared<CostFactsheet>(std::vector<Kind>{});
        factsheet->CostItems.push_back(item);
        panel->SetPanel(factsheet);
        // Hands back the item that was put into the sheet, so a test can see whether showing it
        // changed its minutes.
        return item;
    }

    void expectTwoHoursThirtyForFourCandles(int k)
    {
        EXPECT_EQ(text(rowPath(k, "SecondInfoInput/HoursInput")), QStringLiteral("2"));
        EXPECT_EQ(text(rowPath(k, "SecondInfoInput/MinutesInput")), QStringLiteral("30"));
        EXPECT_EQ(text(rowPath(k, "SecondInfoInput/CandleCountInput")), QStringLiteral("4"));
    }
};

TEST_F(CostRowsTest, AWeightRowShowsItsPriceInTheLabelUnitWithoutChangingTheCost)
{
    build({Kind::W_Wax});
    type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("100"));
    // The candle of 100 g and 1 kg of wax for 20 give 20 / 1000 = 0.02 per gram, and 100 * 0.02 =
    // 2 per candle.
    CostWeightSlot *row = weightRow(0);
    setText(input(0, "InfoPriceText"), QStringLiteral("20"));
    row->ChangeWeightEditValue(); // g -> kg
    setText(input(0, "InfoWeightText"), QStringLiteral("1"));
    EXPECT_EQ(label(0, "LabelWeightValuteText"), QStringLiteral("g"));
    EXPECT_EQ(label(0, "LabelValueText"), QStringLiteral("0.02"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPerCandle")), QStringLiteral("2"));

    // Switches only the unit the face quotes its price in: 0.02 per gram reads 20 per kilogram,
    // and the cost stays at 2.
    tap(rowPath(0, "ChangeWeightLabelValue"));
    EXPECT_EQ(label(0, "LabelWeightValuteText"), QStringLiteral("kg"));
    EXPECT_EQ(label(0, "LabelValueText"), QStringLiteral("20"));
    EXPECT_EQ(sheet().CostItems[0]->LabelWeightValute, WeightValute::Kilo);
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPerCandle")), QStringLiteral("2"));

    // the unit of the amount bought does change the cost: 1 oz for 20
    row->ChangeWeightEditValue();
    // The unit of the amount bought goes on from kg to oz. One ounce is 28.34952 g, so the candle
    // now costs 20 / 28.34952 * 100, about 70.55.
    EXPECT_EQ(text(rowPath(0, "InfoWeightValuteText")), QStringLiteral("oz"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPerCandle")),
              QString::fromStdString(NumberText::Format(20 / 28.34952 * 100, "0.##")));
    expectConsistent("after unit changes");
}

TEST_F(CostRowsTest, QuantityRowFormsShowTheirInputsAndValue)
{
    struct Case {
        Kind kind;
        const char *first;
        const char *second;
        const char *shownValue;
        const char *unitWord;
        bool secondShown;
    };
    // The face shows price over count with up to three decimals: 12 / 24 = 0.5 and 1 / 3 = 0.333.
    // A count of 0 reads as infinity. An additional cost has no count, so its second text is null
    // and the price is shown as it is.
    const Case cases[] = {
        {Kind::Q_Jars, "12", "24", "0.5", "Jar", true},
        {Kind::Q_Wicks, "1", "3", "0.333", "Wick", true},
        {Kind::Q_Lids, "5", "0", "∞", "Lid", true},
        {Kind::Q_AdditionalCost, "1.25", nullptr, "1.25", "", false},
    };
    for (const Case &c : cases) {
        build({c.kind});
        CostQuantitySlot *row = quantityRow(0);
        row->ShowInfoPanel();
        setText(findIn(row->FirstInfoInput, "ValueInput"), QLatin1String(c.first));
        if (c.second)
            setText(findIn(row->SecondInfoInput, "ValueInput"), QLatin1String(c.second));
        EXPECT_EQ(visible(rowPath(0, "SecondInfoInput")), c.secondShown) << c.first;
        EXPECT_EQ(label(0, "LabelValueText"), QString::fromUtf8(c.shownValue)) << c.first;
        EXPECT_EQ(label(0, "LabelValuteText"), QLatin1String(c.unitWord)) << c.first;
        EXPECT_EQ(label(0, "LabelCostValuteText"), QStringLiteral("€"));
        expectConsistent(c.first);
    }
}

TEST_F(CostRowsTest, LabourTimeIsClampedAndWrittenBack)
{
    build({Kind::Q_Labor});
    CostQuantitySlot *row = quantityRow(0);
    row->ShowInfoPanel();
    type(rowPath(0, "FirstInfoInput/ValueInput"), QStringLiteral("10"));
    type(rowPath(0, "SecondInfoInput/HoursInput"), QStringLiteral("1"));
    type(rowPath(0, "SecondInfoInput/MinutesInput"), QStringLiteral("30"));
    type(rowPath(0, "SecondInfoInput/CandleCountInput"), QStringLiteral("3"));
    // 90 minutes at 10 an hour cost 15, shared by 3 candles.
    EXPECT_EQ(label(0, "LabelValueText"), QStringLiteral("5"));
    EXPECT_EQ(sheet().CostItems[0]->Count, 90);

    struct Case {
        const char *input;
        const char *typed;
        const char *shown;
        double minutes;
    };
    // The cases build on each other, because one row keeps its time throughout. It starts at 1 h
    // 30 min: hours cut to 99 leave the 30 minutes, giving 5970; hours raised to 0 leave 30;
    // minutes cut to 59 and then raised to 0 give 59 and 0; 2 hours give 120. Reordering them
    // changes the expected minutes.
    const Case cases[] = {
        {"HoursInput", "120", "99", 99 * 60 + 30},
        {"HoursInput", "-2", "0", 30},
        {"MinutesInput", "75", "59", 59},
        {"MinutesInput", "-1", "0", 0},
        {"HoursInput", "2", "2", 120},
    };
    for (const Case &c : cases) {
        const QString path = rowPath(0, "SecondInfoInput/") + QLatin1String(c.input);
        set(path, QLatin1String(c.typed)); // a keypad types no minus here
        // The input must show the limited value too, not only the item, or the row would display a
        // time that is not being counted.
        EXPECT_EQ(text(path), QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(sheet().CostItems[0]->Count, c.minutes) << c.typed;
    }
    expectConsistent("after clamping");
}

TEST_F(CostRowsTest, ALabourRowOpensOnItsItemsHoursMinutesAndCandles)
{
    build({Kind::Q_Labor});
    const auto item = openLabourSheet();
    quantityRow(0)->ShowInfoPanel();
    expectTwoHoursThirtyForFourCandles(0);
    // Filling the inputs must not write back. If the hours were stored while the minutes still
    // read 0, the item would drop from 150 to 120.
    EXPECT_EQ(item->Count, 150);
}

// A pooled row that counted pieces makes its hours, minutes and candles when
// a labour item comes to it, and shows the item's time in them.
TEST_F(CostRowsTest, ARowThatCountedPiecesShowsTheTimeOfALabourItemItTakes)
{
    // Puts many rows to work as jars first, so that the labour item comes to a row which already
    // has the inputs of a counted piece.
    build(std::vector<Kind>(20, Kind::Q_Jars));
    const auto item = openLabourSheet();
    quantityRow(0)->ShowInfoPanel();
    EXPECT_TRUE(visible(rowPath(0, "SecondInfoInput/HoursInput")));
    expectTwoHoursThirtyForFourCandles(0);
    EXPECT_EQ(item->Count, 150);
    expectConsistent("a labour item in a row that counted jars");
}

TEST_F(CostRowsTest, ClearingARowGivesAFreshItemOfItsKindAndRefillsTheInputs)
{
    // Set before the rows are built and cleared: a fresh labour item takes its price from this
    // setting, so 18 is expected after clearing, neither the 30 typed below nor 0.
    UserConfigManager::SetCostPerHourValute(18);
    build({Kind::Q_Labor, Kind::Q_Jars, Kind::W_Wax, Kind::W_Wax});
    CostQuantitySlot *labour = quantityRow(0);
    setText(findIn(inputGroup(0, false), "ValueInput"), QStringLiteral("30"));
    setText(findIn(labour->SecondInfoInput, "MinutesInput"), QStringLiteral("45"));
    setText(findIn(labour->SecondInfoInput, "CandleCountInput"), QStringLiteral("6"));
    labour->ShowConfigPanel();
    setText(findIn(labour, "ConfigNameText"), QStringLiteral("Pouring"));
    labour->Apply();
    CostQuantitySlot *jars = quantityRow(1);
    setText(findIn(inputGroup(1, false), "ValueInput"), QStringLiteral("12"));
    setText(findIn(inputGroup(1, true), "ValueInput"), QStringLiteral("6"));
    // Moves the unit away from grams, so the check after clearing can tell a unit that was kept
    // from one that was reset.
    weightRow(2)->ChangeWeightEditValue();
    setText(input(2, "InfoPriceText"), QStringLiteral("8"));
    setText(input(2, "InfoWeightText"), QStringLiteral("2"));
    setText(input(2, "InfoPercentageText"), QStringLiteral("60"));
    setText(input(3, "InfoPercentageText"), QStringLiteral("40"));

    labour->CleanEntity();
    // Fetched after the clear, which gives the sheet a fresh item; a reference taken earlier would
    // still mean the old one.
    const CostItem &l = *sheet().CostItems[0];
    EXPECT_EQ(l.Name, "--");
    EXPECT_EQ(l.Price, 18);
    EXPECT_EQ(l.Count, 0);
    // For labour this is the number of candles. It starts at 1 and not 0, as the cost is divided
    // by it.
    EXPECT_EQ(l.Weight, 1);
    EXPECT_EQ(label(0, "LabelNameText"), QStringLiteral("--"));
    EXPECT_EQ(findIn(labour->FirstInfoInput, "ValueInput")->property("text").toString(), QStringLiteral("18"));
    EXPECT_EQ(findIn(labour->SecondInfoInput, "HoursInput")->property("text").toString(), QStringLiteral("0"));
    EXPECT_EQ(findIn(labour->SecondInfoInput, "MinutesInput")->property("text").toString(), QStringLiteral("0"));
    EXPECT_EQ(findIn(labour->SecondInfoInput, "CandleCountInput")->property("text").toString(), QStringLiteral("1"));

    jars->CleanEntity();
    EXPECT_EQ(sheet().CostItems[1]->Price, 0);
    EXPECT_EQ(sheet().CostItems[1]->Count, 0);

    // a cleared share is 0 and the row shows it; the units stay
    weightRow(2)->CleanEntity();
    const CostItem &w = *sheet().CostItems[2];
    EXPECT_EQ(w.Price, 0);
    EXPECT_EQ(w.Weight, 0);
    // The wax shares were 60 and 40. Clearing the first leaves 0 + 40, which is short of 100, and
    // so the message below asks for the rest.
    EXPECT_EQ(w.Percentage, 0);
    EXPECT_EQ(w.WeightValute, WeightValute::Kilo);
    EXPECT_EQ(input(2, "InfoPercentageText")->property("text").toString(), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/ResponseMessageText")),
              QStringLiteral("Please allocate 100% of wax"));
    expectConsistent("after clearing");
}

TEST_F(CostRowsTest, ClearingALoneWaxRowKeepsItAtFullShare)
{
    build({Kind::W_Wax});
    setText(input(0, "InfoPriceText"), QStringLiteral("5"));
    setText(input(0, "InfoWeightText"), QStringLiteral("1000"));
    weightRow(0)->CleanEntity();
    // A wax row on its own always carries the full share, so clearing sets the price to 0 but not
    // the percentage, and the input stays locked. With a second wax, as in the test before, the
    // share does go to 0.
    EXPECT_EQ(sheet().CostItems[0]->Percentage, 100);
    EXPECT_EQ(sheet().CostItems[0]->Price, 0);
    EXPECT_EQ(input(0, "InfoPercentageText")->property("text").toString(), QStringLiteral("100"));
    EXPECT_TRUE(input(0, "InfoPercentageText")->property("readOnly").toBool());
    expectConsistent("lone wax cleared");
}

TEST_F(CostRowsTest, RenamingIgnoresBlankNamesAndDiscardReportsNothing)
{
    // Works on the sheet the screen opens with, whose first row is a quantity row.
    CostQuantitySlot *row = quantityRow(0);
    row->ShowConfigPanel();
    setText(findIn(row, "ConfigNameText"), QStringLiteral("Amber jar"));
    row->Apply();
    EXPECT_EQ(sheet().CostItems[0]->Name, "Amber jar");
    EXPECT_EQ(label(0, "LabelNameText"), QStringLiteral("Amber jar"));
    EXPECT_FALSE(findIn(row, "ConfigNameText")->parentItem()->isVisible());

    struct Case {
        const char *typed;
        bool apply;
    };
    // Blank names are applied and a real name is discarded; in each case the name given above has
    // to survive.
    for (const Case c : {Case{"   ", true}, Case{"", true}, Case{"Clear jar", false}}) {
        tap(rowPath(0, "ShowConfigPanel"));
        // The name input opens empty each time, so text left from the case before cannot join the
        // new name.
        EXPECT_EQ(text(rowPath(0, "ConfigNameText")), QString());
        type(rowPath(0, "ConfigNameText"), QLatin1String(c.typed));
        tap(rowPath(0, c.apply ? "Apply" : "Discard"));
        EXPECT_EQ(sheet().CostItems[0]->Name, "Amber jar") << c.typed;
        EXPECT_EQ(label(0, "LabelNameText"), QStringLiteral("Amber jar")) << c.typed;
        EXPECT_FALSE(visible(rowPath(0, "ConfigNameText"))) << c.typed;
    }
}

// A row shows only its face until it is first unfolded: the face and the
// cost come from the item, and the inputs made on the unfold show it as well.
TEST_F(CostRowsTest, InputsMadeOnTheFirstUnfoldShowWhatTheItemHolds)
{
    auto wax = std::make_shared<CostItem>(0, Kind::W_Wax);
    wax->Price = 20;
    wax->Weight = 1;
    wax->WeightValute = WeightValute::Kilo;
    // Two waxes that share 60 to 40, so neither is the sole row and both shares stay editable.
    wax->Percentage = 60;
    auto soy = std::make_shared<CostItem>(1, Kind::W_Wax);
    soy->Price = 10;
    soy->Weight = 1000;
    soy->Percentage = 40;
    auto labour = std::make_shared<CostItem>(2, Kind::Q_Labor);
    labour->Price = 10;
    labour->Count = 90;
    labour->Weight = 3;
    auto jars = std::make_shared<CostItem>(3, Kind::Q_Jars);
    jars->Price = 12;
    jars->Count = 24;
    auto factsheet = std::make_shared<CostFactsheet>(std::vector<Kind>{});
    factsheet->CostItems = {wax, soy, labour, jars};
    panel->SetPanel(factsheet);
    type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("100"));
    // Holds copies, not pointers: the items may be changed in place, and the comparison after
    // unfolding needs their values from before.
    std::vector<CostItem> opened;
    for (int k = 0; k < itemCount(); ++k) {
        // The rest of the test depends on rows that have not made their inputs. The cast goes to
        // the base class because the sheet mixes weight rows and quantity rows.
        ASSERT_FALSE(qobject_cast<FoldingItemRow *>(rowAt(k))->areInputsMade()) << k;
        EXPECT_EQ(madeInput(k, "InfoPriceText"), nullptr) << k;
        EXPECT_EQ(madeInput(k, "FirstInfoInput"), nullptr) << k;
        opened.push_back(*sheet().CostItems[std::size_t(k)]);
    }
    // The faces are worked out from the items alone: 20 for 1 kg is 0.02 per gram, 90 minutes at
    // 10 an hour over 3 candles is 5, and 12 for 24 jars is 0.5.
    EXPECT_EQ(label(0, "LabelValueText"), QStringLiteral("0.02"));
    EXPECT_EQ(label(2, "LabelValueText"), QStringLiteral("5"));
    EXPECT_EQ(label(3, "LabelValueText"), QStringLiteral("0.5"));
    // Whether the share can be edited is known to the row before the input exists, and the input
    // has to take it over when it is made.
    EXPECT_TRUE(weightRow(0)->isPercentageEditable());
    expectConsistent("folded");

    struct Shown {
        int row;
        const char *input;
        const char *text;
    };
    // The values are those of the items, split where the inputs need it: 90 minutes appear as 1
    // hour and 30 minutes.
    const Shown shown[] = {
        {0, "InfoPriceText", "20"},
        {0, "InfoWeightText", "1"},
        {0, "InfoPercentageText", "60"},
        {0, "InfoWeightValuteText", "kg"},
        {0, "InfoCostValuteText", "€"},
        {1, "InfoWeightText", "1000"},
        {1, "InfoWeightValuteText", "g"},
        {1, "InfoPercentageText", "40"},
        {2, "FirstInfoInput/ValueInput", "10"},
        {2, "FirstInfoInput/CurrencySymbolText", "€"},
        {2, "SecondInfoInput/HoursInput", "1"},
        {2, "SecondInfoInput/MinutesInput", "30"},
        {2, "SecondInfoInput/CandleCountInput", "3"},
        {3, "FirstInfoInput/ValueInput", "12"},
        {3, "SecondInfoInput/ValueInput", "24"},
    };
    for (int k = 0; k < itemCount(); ++k)
        tap(rowPath(k, "ShowInfoPanel"));
    for (const Shown &s : shown)
        EXPECT_EQ(label(s.row, s.input), QString::fromUtf8(s.text)) << s.row << " " << s.input;
    EXPECT_FALSE(madeInput(0, "InfoPercentageText")->property("readOnly").toBool());
    // Making the inputs read nothing back into the items.
    for (int k = 0; k < itemCount(); ++k)
        EXPECT_TRUE(sameValues(*sheet().CostItems[std::size_t(k)], opened[std::size_t(k)])) << k;
    expectConsistent("unfolded");

    // Shows that the new inputs are connected: 40 for 1 kg gives 0.04 per gram on the face.
    type(rowPath(0, "InfoPriceText"), QStringLiteral("40"));
    EXPECT_EQ(sheet().CostItems[0]->Price, 40);
    EXPECT_EQ(label(0, "LabelValueText"), QStringLiteral("0.04"));
    expectConsistent("typed into the made inputs");
}

// The sole-row rule reaches a row that has not made its inputs yet: they
// show its full share, locked, when it unfolds.
TEST_F(CostRowsTest, AFoldedLoneWaxRowUnfoldsAtItsFullLockedShare)
{
    auto wax = std::make_shared<CostItem>(0, Kind::W_Wax);
    wax->Price = 5;
    wax->Weight = 1000;
    // A share that a lone wax cannot keep. Opening the sheet raises it to 100 in the item, while
    // the row is still folded.
    wax->Percentage = 30;
    auto factsheet = std::make_shared<CostFactsheet>(std::vector<Kind>{});
    factsheet->CostItems = {wax};
    panel->SetPanel(factsheet);
    ASSERT_FALSE(weightRow(0)->areInputsMade());
    EXPECT_EQ(sheet().CostItems[0]->Percentage, 100);
    EXPECT_FALSE(weightRow(0)->isPercentageEditable());
    tap(rowPath(0, "ShowInfoPanel"));
    EXPECT_EQ(label(0, "InfoPercentageText"), QStringLiteral("100"));
    EXPECT_TRUE(madeInput(0, "InfoPercentageText")->property("readOnly").toBool());
    EXPECT_EQ(label(0, "InfoPriceText"), QStringLiteral("5"));
    expectConsistent("lone wax unfolded");
}

TEST_F(CostRowsTest, FoldingGrowsTheRowByItsPanelAndARecycledRowComesBackFolded)
{
    for (int k = 0; k < itemCount(); ++k) {
        QQuickItem *row = rowAt(k);
        QQuickItem *info = findIn(row, "InfoPanel_O");
        const double folded = height(row);
        // A panel without height would let the comparison below pass with a row that never grew.
        ASSERT_GT(info->height(), 0);
        tap(rowPath(k, "ShowInfoPanel"));
        EXPECT_TRUE(info->isVisible());
        EXPECT_EQ(height(row), folded + info->height()) << k;
        tap(rowPath(k, "ShowInfoPanel"));
        EXPECT_FALSE(info->isVisible());
        EXPECT_EQ(height(row), folded) << k;
    }

    // a row folded out with its configuration open goes back to the pool clean
    CostWeightSlot *wax = weightRow(3);
    // Measured before anything is opened, to compare with the row after its return from the pool.
    const double folded = height(wax);
    wax->ShowConfigPanel();
    wax->ShowInfoPanel();
    EXPECT_FALSE(findIn(wax, "ConfigNameText")->isVisible()); // unfolding closes the configuration
    wax->ShowConfigPanel();
    wax->DelteItem_BTN();
    // a sheet of 20 waxes takes every weight row, the returned one included
    build(std::vector<Kind>(20, Kind::W_Wax));
    // Looks for the row by its address among those handed out, so the test does not depend on the
    // order in which the pool gives them.
    bool handedOutAgain = false;
    for (int k = 0; k < itemCount(); ++k)
        handedOutAgain = handedOutAgain || weightRow(k) == wax;
    // Had the row stayed in the pool, the checks below would say nothing about a reused one.
    ASSERT_TRUE(handedOutAgain);
    EXPECT_FALSE(wax->isInfoPanelShown());
    EXPECT_EQ(height(wax), folded);
    EXPECT_FALSE(findIn(wax, "InfoPanel_O")->isVisible());
    EXPECT_FALSE(findIn(wax, "ConfigNameText")->isVisible());
    expectConsistent("recycled row");
}

TEST_F(CostRowsTest, ARowBackInItsPoolReportsToNobody)
{
    build({Kind::W_Wax, Kind::W_Wax});
    type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("100"));
    setText(input(0, "InfoPriceText"), QStringLiteral("10"));
    setText(input(0, "InfoWeightText"), QStringLiteral("1000"));
    // The pointer stays usable after the deletion, as the row goes back to its pool instead of
    // being destroyed.
    CostWeightSlot *gone = weightRow(1);
    gone->ShowInfoPanel(); // its delete button is among its inputs
    gone->DelteItem_BTN();
    // Copied after the deletion, because losing the second wax already changes the first: as the
    // sole row it takes the full share.
    const CostItem kept = *sheet().CostItems[0];
    const QString cost = text(QStringLiteral("CostCalculatorPanel/CostPerCandle"));

    // whatever reaches the idle row stays with it: it still knows position 0
    setText(findIn(gone, "InfoPriceText"), QStringLiteral("99"));
    gone->ChangeWeightEditValue();
    gone->CleanEntity();
    gone->MoveItemDown();
    gone->DelteItem_BTN();
    // An ASSERT, because the next line reads the first item; had the idle row's second delete
    // reached the sheet, there would be none.
    ASSERT_EQ(itemCount(), 1);
    EXPECT_TRUE(sameValues(*sheet().CostItems[0], kept));
    EXPECT_EQ(text(QStringLiteral("CostCalculatorPanel/CostPerCandle")), cost);
    expectConsistent("after the idle row was worked");
}

TEST_F(CostRowsTest, MovingAndDeletingKeepRowsInSheetOrder)
{
    build({Kind::Q_Jars, Kind::Q_Wicks, Kind::Q_Lids});
    // Reads the kinds afresh from the sheet at each call, so the order compared is the sheet's and
    // not the rows'.
    const auto kinds = [this] {
        std::vector<Kind> all;
        for (const auto &item : sheet().CostItems)
            all.push_back(item->QType);
        return all;
    };
    // Moving the first row up and the last row down must leave the order as it is, without
    // wrapping to the other end. The rows are unfolded first because their buttons belong to the
    // part that folds out.
    tap(rowPath(0, "ShowInfoPanel"));
    tap(rowPath(0, "MoveItemUp"));
    tap(rowPath(2, "ShowInfoPanel"));
    tap(rowPath(2, "MoveItemDown"));
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Q_Jars, Kind::Q_Wicks, Kind::Q_Lids}));
    tap(rowPath(0, "MoveItemDown"));
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Q_Wicks, Kind::Q_Jars, Kind::Q_Lids}));
    EXPECT_EQ(label(1, "LabelValuteText"), QStringLiteral("Jar"));
    expectConsistent("moved");

    // Remembers the row itself, to show that after the deletion the same row moves up and is not
    // replaced by another.
    QQuickItem *last = rowAt(2);
    tap(rowPath(1, "DelteItem_BTN"));
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Q_Wicks, Kind::Q_Lids}));
    EXPECT_EQ(rowAt(1), last);
    // The row has to learn its new position: an index left at 2 would lie past the end of a sheet
    // of two items. The place it came from must be empty, too.
    EXPECT_EQ(quantityRow(1)->_index, 1);
    EXPECT_FALSE(panel->PairsPanels[2]);
    expectConsistent("deleted the middle");
}

} // namespace
