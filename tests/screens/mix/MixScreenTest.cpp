#include "MixScreenFixture.h"

#include "data/UserConfigManager.h"

#include <QSignalSpy>

namespace {

using Kind = CostEntityType;

class MixScreenTest : public MixScreenFixture {};

TEST_F(MixScreenTest, TwoOilsAtHalfEachPriceTheBlendAndTheBatch)
{
    addIngredients({"50", "50"});
    fillBought(0, "10", "100");
    fillBought(1, "30", "100");
    typeBatch("500");
    EXPECT_EQ(message(), QString());
    EXPECT_EQ(perUnit(), QStringLiteral("0.20"));
    EXPECT_EQ(batchCost(), QStringLiteral("100.00"));
    EXPECT_EQ(text(rowPath(0, "LabelWeightValue")), QStringLiteral("250"));
    EXPECT_EQ(text(rowPath(1, "LabelWeightValue")), QStringLiteral("250"));
    EXPECT_EQ(itemAt(0).WeightInMix, 250);
    EXPECT_EQ(shown("MixTotalCostValute"), QStringLiteral("€"));
    EXPECT_EQ(shown("TotalCostValute"), QStringLiteral("€"));
    expectConsistent("two oils");
}

TEST_F(MixScreenTest, SharesAreAddedInListOrderAndComparedExactly)
{
    struct Case {
        const char *a, *b, *c;
        bool complete;
    };
    const Case cases[] = {
        {"33.3", "33.3", "33.4", true},
        {"33.3", "33.4", "33.3", false}, // 99.99999999999999
        {"50", "30", "19", false},
        {"100", "0", "0", true},
    };
    addIngredients({"0", "0", "0"});
    for (int k = 0; k < 3; ++k)
        fillBought(k, "10", "100");
    typeBatch("100");
    for (const Case &c : cases) {
        setText(input(0, "LabelPercentageValue"), QLatin1String(c.a));
        setText(input(1, "LabelPercentageValue"), QLatin1String(c.b));
        setText(input(2, "LabelPercentageValue"), QLatin1String(c.c));
        EXPECT_EQ(message(), c.complete ? QString() : QStringLiteral("Please enter 100%")) << c.b;
        EXPECT_EQ(perUnit(), c.complete ? QStringLiteral("0.10") : QStringLiteral("0.00")) << c.b;
        EXPECT_EQ(batchCost(), c.complete ? QStringLiteral("10.00") : QStringLiteral("0.00")) << c.b;
        expectConsistent(c.b);
    }
}

TEST_F(MixScreenTest, ARefusedCalculationLeavesTheRowsAsTheyWere)
{
    addIngredients({"50", "50"});
    typeBatch("500");
    setText(input(0, "LabelPercentageValue"), QStringLiteral("60"));
    EXPECT_EQ(message(), QStringLiteral("Please enter 100%"));
    EXPECT_EQ(text(rowPath(0, "LabelWeightValue")), QStringLiteral("250"));
    EXPECT_EQ(text(rowPath(1, "LabelWeightValue")), QStringLiteral("250"));
}

TEST_F(MixScreenTest, AnIngredientAtNoShareAddsNothingWhateverItsPrice)
{
    addIngredients({"100", "0"});
    fillBought(0, "10", "100");
    fillBought(1, "1000", "1");
    typeBatch("200");
    EXPECT_EQ(perUnit(), QStringLiteral("0.10"));
    EXPECT_EQ(batchCost(), QStringLiteral("20.00"));
    EXPECT_EQ(text(rowPath(1, "LabelWeightValue")), QStringLiteral("0"));
    expectConsistent("zero share");
}

TEST_F(MixScreenTest, TheBatchUnitCountsTheSameNumberInTheNextUnit)
{
    addIngredients({"50", "50"});
    fillBought(0, "10", "100");
    fillBought(1, "30", "100");
    typeBatch("500");
    tap(QStringLiteral("MixIngredientsPanel/OnTotalWeightValuteChange"));
    EXPECT_EQ(shown("TotalWeightValute"), QStringLiteral("kg"));
    EXPECT_EQ(shown("TotalWeightValueText"), QStringLiteral("500"));
    EXPECT_EQ(text(rowPath(0, "LabelWeightValue")), QStringLiteral("250000"));
    EXPECT_EQ(batchCost(), QStringLiteral("100000.00"));
    EXPECT_EQ(perUnit(), QStringLiteral("0.20")); // still per gram
    tap(QStringLiteral("MixIngredientsPanel/OnMixTotalCostValuteChange"));
    EXPECT_EQ(shown("MixTotalWeightValute"), QStringLiteral("kg"));
    EXPECT_EQ(perUnit(), QStringLiteral("200.00"));
    expectConsistent("kilograms");
}

TEST_F(MixScreenTest, TheBatchWeightIsReadInSinglePrecisionAndNonsenseIsZero)
{
    addIngredients({"100"});
    fillBought(0, "1", "1");
    typeBatch("0.1");
    EXPECT_EQ(sheet().ResultValue, double(0.1f));
    EXPECT_NE(sheet().ResultValue, 0.1);
    set(QStringLiteral("MixIngredientsPanel/TotalWeightValueText"), QStringLiteral("lots"));
    EXPECT_EQ(sheet().ResultValue, 0);
    EXPECT_EQ(batchCost(), QStringLiteral("0.00"));
    EXPECT_EQ(perUnit(), QStringLiteral("1.00"));
}

TEST_F(MixScreenTest, MovingSwapsNeighboursAndStopsAtTheEnds)
{
    addIngredients({"10", "20", "70"});
    rowAt(0)->MoveItemUp();
    rowAt(2)->MoveItemDown();
    EXPECT_EQ(itemAt(0).Percentage, 10);
    EXPECT_EQ(itemAt(2).Percentage, 70);
    expectConsistent("ends");
    rowAt(0)->MoveItemDown();
    EXPECT_EQ(itemAt(0).Percentage, 20);
    EXPECT_EQ(itemAt(1).Percentage, 10);
    EXPECT_EQ(textOf(input(1, "LabelPercentageValue")), QStringLiteral("10"));
    rowAt(2)->MoveItemUp();
    EXPECT_EQ(itemAt(1).Percentage, 70);
    expectConsistent("moved");
}

TEST_F(MixScreenTest, DeletingTheMiddleOfThreeKeepsTheOthersInOrder)
{
    addIngredients({"10", "20", "70"});
    MixSlot *last = rowAt(2);
    rowAt(1)->DelteItem_BTN();
    ASSERT_EQ(itemCount(), 2);
    EXPECT_EQ(itemAt(0).Percentage, 10);
    EXPECT_EQ(itemAt(1).Percentage, 70);
    EXPECT_EQ(rowAt(1), last);
    EXPECT_EQ(last->_index, 1);
    EXPECT_FALSE(panel->PairsPanels[2]);
    expectConsistent("deleted");
}

TEST_F(MixScreenTest, TheTwentiethIngredientHidesTheAddButton)
{
    for (int k = 0; k < 19; ++k)
        panel->AddItem();
    EXPECT_TRUE(visible(QStringLiteral("MixIngredientsPanel/AddItemButton")));
    tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
    EXPECT_FALSE(visible(QStringLiteral("MixIngredientsPanel/AddItemButton")));
    panel->AddItem();
    EXPECT_EQ(itemCount(), 20);
    expectConsistent("full");
    rowAt(4)->DelteItem_BTN();
    EXPECT_TRUE(visible(QStringLiteral("MixIngredientsPanel/AddItemButton")));
    expectConsistent("one deleted");
}

TEST_F(MixScreenTest, ANewSheetTakesTheConfiguredCurrencyAndUnitAndIsAFragranceOilBlend)
{
    addIngredients({"100"});
    typeBatch("250");
    tap(QStringLiteral("MixIngredientsPanel/OnMixWeightTypeChange"));
    tap(QStringLiteral("MixIngredientsPanel/OnMixTotalCostValuteChange"));
    UserConfigManager::SetCostValute(CostValuteEnum::Dollar);
    UserConfigManager::SetWeightValute(WeightValute::Ounc);

    tap(QStringLiteral("MixIngredientsPanel/ShowMenu"));
    tap(QStringLiteral("MixIngredientsPanel/NewFactsheet"));
    EXPECT_FALSE(visible(QStringLiteral("MixIngredientsPanel/MenuPanel")));
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(sheet().CostValute, CostValuteEnum::Dollar);
    EXPECT_EQ(sheet().MixWeightType, Kind::W_FragranceOils);
    EXPECT_EQ(sheet().ResultValue, 0);
    EXPECT_EQ(shown("TotalCostValute"), QStringLiteral("$"));
    EXPECT_EQ(shown("MixTotalCostValute"), QStringLiteral("$"));
    EXPECT_EQ(shown("MixTotalWeightValute"), QStringLiteral("oz"));
    EXPECT_EQ(shown("TotalWeightValute"), QStringLiteral("oz"));
    EXPECT_EQ(shown("TotalWeightValueText"), QStringLiteral("0"));
    EXPECT_EQ(shown("WeightTypeButtonText"), QStringLiteral("FO"));
    expectConsistent("new sheet");

    tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
    EXPECT_EQ(itemAt(0).WeightValute, WeightValute::Ounc);
    tap(rowPath(0, "ShowInfoPanel"));
    EXPECT_EQ(text(rowPath(0, "InfoCostValuteText")), QStringLiteral("$"));
}

TEST_F(MixScreenTest, TheKindSwitchRetypesEveryIngredientAndChangesNoResult)
{
    addIngredients({"40", "60"});
    fillBought(0, "10", "100");
    fillBought(1, "20", "100");
    typeBatch("100");
    const QString before = batchCost();
    tap(QStringLiteral("MixIngredientsPanel/OnMixWeightTypeChange"));
    EXPECT_EQ(shown("WeightTypeButtonText"), QStringLiteral("Wax"));
    EXPECT_EQ(sheet().MixWeightType, Kind::W_Wax);
    EXPECT_EQ(batchCost(), before);
    tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
    EXPECT_EQ(itemAt(2).QType, Kind::W_Wax);
    expectConsistent("wax");
    tap(QStringLiteral("MixIngredientsPanel/OnMixWeightTypeChange"));
    EXPECT_EQ(shown("WeightTypeButtonText"), QStringLiteral("FO"));
    expectConsistent("oils again");
}

TEST_F(MixScreenTest, TheSheetAndWhatWasTypedStayWhileTheScreenIsLeft)
{
    addIngredients({"33.333", "33.333", "33.334"});
    typeBatch("333.333");
    rowAt(1)->ShowInfoPanel();
    tap(QStringLiteral("MixIngredientsPanel/ShowMenuPanel"));
    tap(QStringLiteral("mainMenuPanel/ShowMixPanel"));
    EXPECT_EQ(itemCount(), 3);
    EXPECT_EQ(shown("TotalWeightValueText"), QStringLiteral("333.333"));
    EXPECT_EQ(sheet().ResultValue, double(333.333f));
    // The shares are shown in full, so editing a row re-reads the same share.
    EXPECT_EQ(textOf(input(0, "LabelPercentageValue")), QStringLiteral("33.333"));
    setText(input(0, "InfoPriceText"), QStringLiteral("5"));
    EXPECT_EQ(message(), QString());
    EXPECT_FALSE(rowAt(1)->isInfoPanelShown());
    expectConsistent("back");
}

TEST_F(MixScreenTest, TheMenuAndTheOverlayCloseWhenTheScreenIsLeft)
{
    tap(QStringLiteral("MixIngredientsPanel/ShowInfoPanel"));
    EXPECT_TRUE(visible(QStringLiteral("MixIngredientsPanel/InfoPanel")));
    tap(QStringLiteral("MixIngredientsPanel/InfoPanelClose"));
    EXPECT_FALSE(visible(QStringLiteral("MixIngredientsPanel/InfoPanel")));
    panel->ShowMenu();
    panel->ShowInfoPanel();
    panel->ClosePanel();
    panel->SetPanel(nullptr);
    EXPECT_FALSE(visible(QStringLiteral("MixIngredientsPanel/MenuPanel")));
    EXPECT_FALSE(visible(QStringLiteral("MixIngredientsPanel/InfoPanel")));
}

TEST_F(MixScreenTest, OutOfRangePositionsFromRowsChangeNothing)
{
    addIngredients({"100"});
    panel->UpdateItem(std::make_shared<CostItem>(0, Kind::W_FragranceOils), true, 3);
    panel->DeleteItem(-1, 0, Kind::W_FragranceOils);
    panel->MoveItem(true, 5);
    EXPECT_EQ(itemCount(), 1);
    EXPECT_EQ(itemAt(0).Percentage, 100);
    expectConsistent("out of range");
}

// A successful calculation redraws every row, and the redraw writes into
// inputs whose change events reach the rows and through them the screen.
// None of those writes may be read back: one edit is one report.
class MixReentryTest : public MixScreenFixture {
protected:
    int reportsDuring(const std::function<void()> &act)
    {
        QSignalSpy reports(&panel->PairsPanels, &CostRowList::UpdateItem);
        act();
        return int(reports.count());
    }
};

TEST_F(MixReentryTest, AKeystrokeThatCompletesTheSharesIsOneReport)
{
    addIngredients({"50", "0"});
    fillBought(0, "10", "100");
    fillBought(1, "30", "100");
    typeBatch("500");
    EXPECT_EQ(reportsDuring([&] { setText(input(1, "LabelPercentageValue"), QStringLiteral("50")); }), 1);
    EXPECT_EQ(batchCost(), QStringLiteral("100.00"));
    expectConsistent("completed");
}

TEST_F(MixReentryTest, TheRedrawLeavesWhatIsBeingTypedAlone)
{
    addIngredients({"50", "50"});
    typeBatch("500");
    // Half-typed numbers that already read as the item's values.
    setText(input(0, "LabelPercentageValue"), QStringLiteral("50."));
    setText(input(1, "InfoPriceText"), QStringLiteral("012"));
    setText(input(1, "InfoWeightText"), QStringLiteral("1e2"));
    EXPECT_EQ(message(), QString());
    EXPECT_EQ(textOf(input(0, "LabelPercentageValue")), QStringLiteral("50."));
    EXPECT_EQ(textOf(input(1, "InfoPriceText")), QStringLiteral("012"));
    EXPECT_EQ(textOf(input(1, "InfoWeightText")), QStringLiteral("1e2"));
    EXPECT_EQ(itemAt(1).PerUnit(), 0.12);
    expectConsistent("typing");
}

// Clearing an ingredient while the others total 100 % calculates, and the
// redraw writes 0 into the cleared row's inputs one after another. Read back,
// the first write would take the old weight and share into the blank item.
TEST_F(MixReentryTest, ARedrawnClearedRowIsNotReadBackHalfWritten)
{
    addIngredients({"60", "40", "0"});
    fillBought(0, "10", "100");
    fillBought(1, "20", "100");
    fillBought(2, "99", "3");
    tap(rowPath(2, "ShowConfigPanel"));
    type(rowPath(2, "ConfigNameText"), QStringLiteral("Cedar"));
    tap(rowPath(2, "Apply"));
    typeBatch("100");
    EXPECT_EQ(reportsDuring([&] { rowAt(2)->CleanEntity(); }), 1);
    const CostItem &cleared = itemAt(2);
    EXPECT_EQ(cleared.Name, "--");
    EXPECT_EQ(cleared.Price, 0);
    EXPECT_EQ(cleared.Weight, 0);
    EXPECT_EQ(cleared.Percentage, 0);
    EXPECT_EQ(textOf(input(2, "InfoPriceText")), QStringLiteral("0"));
    EXPECT_EQ(textOf(input(2, "InfoWeightText")), QStringLiteral("0"));
    EXPECT_EQ(itemAt(0).Price, 10);
    EXPECT_EQ(message(), QString());
    EXPECT_EQ(batchCost(), QStringLiteral("14.00"));
    expectConsistent("cleared");
}

// Showing the sheet writes the batch weight into its input, whose change
// event reads it back; the read must not round what was typed.
TEST_F(MixReentryTest, ShowingTheSheetDoesNotReadTheBatchWeightBack)
{
    addIngredients({"100"});
    typeBatch("12.345");
    const double typed = sheet().ResultValue;
    EXPECT_EQ(reportsDuring([&] { panel->SetPanel(nullptr); }), 0);
    EXPECT_EQ(sheet().ResultValue, typed);
    panel->NewFactsheet();
    EXPECT_EQ(shown("TotalWeightValueText"), QStringLiteral("0"));
    EXPECT_EQ(sheet().ResultValue, 0);
}

} // namespace
