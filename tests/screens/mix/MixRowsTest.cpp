#include "MixScreenFixture.h"

#include <QSignalSpy>

namespace {

class MixRowsTest : public MixScreenFixture {
protected:
    QString label(int k, const char *name) const { return text(rowPath(k, name)); }
};

TEST_F(MixRowsTest, AnEditIsWrittenIntoTheItemAndTheSheet)
{
    addIngredients({"100"});
    fillBought(0, "12", "500");
    EXPECT_EQ(itemAt(0).Price, 12);
    EXPECT_EQ(itemAt(0).Weight, 500);
    EXPECT_EQ(itemAt(0).Percentage, 100);
    EXPECT_EQ(itemAt(0).PerUnit(), 0.024);
    setText(input(0, "InfoPriceText"), QStringLiteral("twelve"));
    EXPECT_EQ(itemAt(0).Price, 0);
    expectConsistent("edits");
}

// The share is typed on the row's face; what was paid for an amount bought
// is in its fold-out, which a row of an opened sheet makes only when it
// unfolds. The share typed first must not lose the price and the amount.
TEST_F(MixRowsTest, AShareTypedOnAFoldedRowKeepsWhatWasPaid)
{
    auto blend = std::make_shared<MixFactsheet>();
    auto oil = std::make_shared<CostItem>(0, blend->MixWeightType);
    oil->Price = 12;
    oil->Weight = 500;
    oil->Percentage = 50;
    blend->CostItems.push_back(oil);
    panel->SetPanel(blend);
    ASSERT_FALSE(rowAt(0)->areInputsMade());
    type(rowPath(0, "LabelPercentageValue"), QStringLiteral("100"));
    EXPECT_EQ(itemAt(0).Percentage, 100);
    EXPECT_EQ(itemAt(0).Price, 12);
    EXPECT_EQ(itemAt(0).Weight, 500);
    typeBatch("1000");
    EXPECT_EQ(batchCost(), QStringLiteral("24.00"));
    expectConsistent("share typed, folded");

    tap(rowPath(0, "ShowInfoPanel"));
    EXPECT_EQ(label(0, "InfoPriceText"), QStringLiteral("12"));
    EXPECT_EQ(label(0, "InfoWeightText"), QStringLiteral("500"));
    EXPECT_EQ(label(0, "InfoCostValuteText"), QStringLiteral("€"));
    EXPECT_EQ(itemAt(0).Price, 12);
    expectConsistent("unfolded");
}

TEST_F(MixRowsTest, TheUnitOfTheAmountBoughtCountsTheSameNumberInTheNextUnit)
{
    addIngredients({"100"});
    fillBought(0, "12", "500");
    typeBatch("1000");
    EXPECT_EQ(perUnit(), QStringLiteral("0.02"));
    EXPECT_EQ(batchCost(), QStringLiteral("24.00"));
    tap(rowPath(0, "ChangeWeightEditValue"));
    EXPECT_EQ(label(0, "InfoWeightValuteText"), QStringLiteral("kg"));
    EXPECT_EQ(itemAt(0).WeightValute, WeightValute::Kilo);
    EXPECT_EQ(itemAt(0).PerUnit(), 0.024); // now per kilogram
    EXPECT_EQ(batchCost(), QStringLiteral("0.02"));
    EXPECT_EQ(textOf(input(0, "InfoWeightText")), QStringLiteral("500"));
    expectConsistent("kilograms bought");
}

TEST_F(MixRowsTest, TheDisplayUnitCyclesAndTheWeightInTheBlendFollows)
{
    struct Step {
        const char *unit;
        const char *weight;
    };
    const Step steps[] = {{"kg", "1"}, {"oz", "35.27"}, {"lb", "2.2"}, {"g", "1000"}};
    addIngredients({"100"});
    typeBatch("1000");
    EXPECT_EQ(label(0, "LabelWeightValuteText"), QStringLiteral("g"));
    for (const Step &step : steps) {
        tap(rowPath(0, "ChangeWeightLabelValue"));
        EXPECT_EQ(label(0, "LabelWeightValuteText"), QLatin1String(step.unit));
        EXPECT_EQ(label(0, "LabelWeightValue"), QLatin1String(step.weight)) << step.unit;
        expectConsistent(step.unit);
    }
}

// While the shares do not add up the screen does not redraw the rows; the
// shown weight is converted along with its unit instead of standing beside
// the wrong one.
TEST_F(MixRowsTest, AWeightShownWhileTheSharesDoNotAddUpStaysRightInTheNewUnit)
{
    addIngredients({"50", "50"});
    typeBatch("500");
    setText(input(1, "LabelPercentageValue"), QStringLiteral("40"));
    ASSERT_EQ(message(), QStringLiteral("Please enter 100%"));
    tap(rowPath(0, "ChangeWeightLabelValue"));
    EXPECT_EQ(label(0, "LabelWeightValuteText"), QStringLiteral("kg"));
    EXPECT_EQ(label(0, "LabelWeightValue"), QStringLiteral("0.25"));
    EXPECT_EQ(itemAt(0).LabelWeightValute, WeightValute::Kilo);
}

TEST_F(MixRowsTest, ClearingANamedIngredientBlanksItButKeepsItsUnits)
{
    addIngredients({"100"});
    fillBought(0, "12", "500");
    tap(rowPath(0, "ChangeWeightEditValue"));
    tap(rowPath(0, "ShowConfigPanel"));
    type(rowPath(0, "ConfigNameText"), QStringLiteral("Lavender"));
    tap(rowPath(0, "Apply"));
    EXPECT_EQ(label(0, "LabelNameText"), QStringLiteral("Lavender"));
    EXPECT_EQ(itemAt(0).Name, "Lavender");

    tap(rowPath(0, "ShowConfigPanel"));
    tap(rowPath(0, "CleanEntity"));
    EXPECT_FALSE(rowAt(0)->isConfigPanelShown());
    EXPECT_EQ(label(0, "LabelNameText"), QStringLiteral("--"));
    EXPECT_EQ(itemAt(0).Name, "--");
    EXPECT_EQ(itemAt(0).Price, 0);
    EXPECT_EQ(itemAt(0).Weight, 0);
    EXPECT_EQ(itemAt(0).Percentage, 0);
    EXPECT_EQ(itemAt(0).WeightInMix, 0);
    EXPECT_EQ(itemAt(0).WeightValute, WeightValute::Kilo);
    EXPECT_EQ(textOf(input(0, "LabelPercentageValue")), QStringLiteral("0"));
    EXPECT_EQ(message(), QStringLiteral("Please enter 100%"));
    expectConsistent("cleared");
}

TEST_F(MixRowsTest, RenamingIgnoresBlankNamesAndDiscardReportsNothing)
{
    addIngredients({"100"});
    QSignalSpy reports(&panel->PairsPanels, &CostRowList::UpdateItem);
    tap(rowPath(0, "ShowConfigPanel"));
    type(rowPath(0, "ConfigNameText"), QStringLiteral("   "));
    tap(rowPath(0, "Apply"));
    EXPECT_EQ(itemAt(0).Name, "--");
    EXPECT_EQ(reports.count(), 1);
    tap(rowPath(0, "ShowConfigPanel"));
    type(rowPath(0, "ConfigNameText"), QStringLiteral("Vanilla"));
    tap(rowPath(0, "Discard"));
    EXPECT_EQ(itemAt(0).Name, "--");
    EXPECT_EQ(textOf(input(0, "ConfigNameText")), QString());
    EXPECT_EQ(reports.count(), 1);
}

TEST_F(MixRowsTest, OpeningTheInfoPartTwiceReturnsTheRowToItsMeasuredHeight)
{
    addIngredients({"100"});
    MixSlot *row = rowAt(0);
    const qreal folded = row->height();
    QQuickItem *info = input(0, "InfoPanel_O");
    ASSERT_GT(info->height(), 0);
    tap(rowPath(0, "ShowInfoPanel"));
    EXPECT_EQ(row->height(), folded + info->height());
    EXPECT_TRUE(visible(rowPath(0, "InfoPanel_O")));
    tap(rowPath(0, "ShowInfoPanel"));
    EXPECT_EQ(row->height(), folded);
    EXPECT_FALSE(row->isInfoPanelShown());

    // Opening it closes the rename part.
    tap(rowPath(0, "ShowConfigPanel"));
    row->ShowInfoPanel(); // the rename part covers the row's face

    EXPECT_FALSE(row->isConfigPanelShown());
}

TEST_F(MixRowsTest, AnUnfoldedRowMovesWithItsIngredientAndANewRowStartsFolded)
{
    addIngredients({"30", "70"});
    tap(rowPath(0, "ShowInfoPanel"));
    MixSlot *opened = rowAt(0);
    tap(rowPath(0, "MoveItemDown"));
    EXPECT_EQ(rowAt(1), opened);
    EXPECT_TRUE(opened->isInfoPanelShown());
    EXPECT_EQ(itemAt(1).Percentage, 30);
    EXPECT_TRUE(visible(rowPath(1, "InfoPanel_O")));

    // Deleted while open, the row goes back to its pool folded.
    const qreal folded = rowAt(0)->height();
    tap(rowPath(1, "DelteItem_BTN"));
    EXPECT_FALSE(opened->isInfoPanelShown());
    EXPECT_EQ(opened->height(), folded);
    tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
    EXPECT_FALSE(rowAt(1)->isInfoPanelShown());
    EXPECT_EQ(rowAt(1)->height(), folded);
    expectConsistent("re-added");
}

TEST_F(MixRowsTest, ARowBackInItsPoolReportsToNobody)
{
    addIngredients({"50", "50"});
    MixSlot *gone = rowAt(1);
    QQuickItem *share = input(1, "LabelPercentageValue");
    gone->DelteItem_BTN();
    QSignalSpy reports(&panel->PairsPanels, &CostRowList::UpdateItem);
    setText(share, QStringLiteral("50"));
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(itemAt(0).Percentage, 50);
    expectConsistent("after");
}

} // namespace
