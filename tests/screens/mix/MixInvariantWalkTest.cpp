/*
 * Runs up to 600 random actions against one mix screen and checks after each that rows, sheet and
 * totals still agree. step draws an action, carries it out on a randomly chosen row or on the
 * panel, and returns a short description that labels the check that follows. All draws come from
 * one generator with a fixed seed, so a failure can be repeated. Adding, removing or reordering a
 * call to pick changes every step after it.
 */
#include "MixScreenFixture.h"

#include <random>

namespace {

// A long seeded walk of everything a person can do to the blend, checking
// the screen's invariants after every step.
class MixInvariantWalkTest : public MixScreenFixture {
protected:
    // Returns 0 to below - 1. The distribution needs a range that is not empty, so callers handle
    // a sheet without rows first.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    // Shares that add up to 100 in some orders and not in others.
    QString anyNumberText()
    {
        static const char *const texts[] = {"0",   "5",   "10",  "12.5", "20", "25",  "33.3",  "33.4", "50",
                                            "50.", "100", "150", "-3",   "",   "abc", "0.001", "1e2",  "500"};
        return QString::fromLatin1(texts[pick(int(std::size(texts)))]);
    }

    std::string edit(int k)
    {
        // The share is listed twice, so half of the edits go to it.
        static const char *const inputs[] = {"LabelPercentageValue", "LabelPercentageValue", "InfoPriceText",
                                             "InfoWeightText"};
        const char *name = inputs[pick(int(std::size(inputs)))];
        const QString value = anyNumberText();
        setText(input(k, name), value);
        return "edit " + std::to_string(k) + " " + name + " = " + value.toStdString();
    }

    std::string onRow(int n, const char *what, void (MixSlot::*act)())
    {
        if (n == 0)
            return std::string("nothing to ") + what;
        const int k = pick(n);
        (rowAt(k)->*act)();
        return std::string(what) + " " + std::to_string(k);
    }

    // Types shares that make exactly 100, so that the walk also sees the
    // calculations that redraw every row.
    std::string complete(int n)
    {
        if (n == 0)
            return "nothing to complete";
        // Even shares are possible only if the row count divides 100: 4 rows get 25 each, while 3
        // rows always give one row 100 and the others 0.
        const bool even = 100 % n == 0 && pick(2) == 0;
        const int whole = pick(n);
        for (int k = 0; k < n; ++k) {
            const int share = even ? 100 / n : (k == whole ? 100 : 0);
            setText(input(k, "LabelPercentageValue"), QString::number(share));
        }
        return even ? "even shares" : "all in " + std::to_string(whole);
    }

    std::string step()
    {
        // Taken once before the action; each step does a single thing to the sheet, so the count
        // holds for choosing a row.
        const int n = itemCount();
        switch (pick(20)) {
        case 17:
        case 18:
            return complete(n);
        // Adding has three chances in 20 and deleting one, so the sheet tends to fill up.
        case 0:
        case 1:
        case 19:
            panel->AddItem();
            return "add";
        case 2:
            return onRow(n, "delete", &MixSlot::DelteItem_BTN);
        case 3:
            return onRow(n, "up", &MixSlot::MoveItemUp);
        case 4:
            return onRow(n, "down", &MixSlot::MoveItemDown);
        case 5:
        case 6:
        case 7:
            return n == 0 ? "nothing to edit" : edit(pick(n));
        case 8:
            if (n == 0)
                return "nothing to clear";
            else {
                const int k = pick(n);
                rowAt(k)->CleanEntity();
                const CostItem &item = itemAt(k);
                // Checked here because only this step knows which row was cleared. Unlike a lone
                // wax row on the cost screen, a cleared row here has share 0 even when it is the
                // only one.
                EXPECT_TRUE(item.Name == "--" && item.Price == 0 && item.Weight == 0 && item.Percentage == 0)
                    << "cleared row " << k << " is not blank";
                return "clear " + std::to_string(k);
            }
        case 9:
            return onRow(n, "fold", &MixSlot::ShowInfoPanel);
        case 10:
            return onRow(n, "unit bought", &MixSlot::ChangeWeightEditValue);
        case 11:
            return onRow(n, "unit shown", &MixSlot::ChangeWeightLabelValue);
        case 12: {
            const QString value = anyNumberText();
            typeBatch(value.toLatin1().constData());
            return "batch " + value.toStdString();
        }
        case 13:
            pick(2) == 0 ? panel->OnTotalWeightValuteChange() : panel->OnMixTotalCostValuteChange();
            return "total unit";
        case 14:
            panel->OnMixWeightTypeChange();
            return "kind";
        case 15:
            if (pick(4) == 0) {
                panel->NewFactsheet();
                return "new sheet";
            }
            if (n == 0)
                return "nothing to rename";
            else {
                const int k = pick(n);
                rowAt(k)->ShowConfigPanel();
                // The second name is blank, so the walk covers both an accepted and an
                // empty-looking name.
                setText(input(k, "ConfigNameText"), pick(2) == 0 ? QStringLiteral("Rose") : QStringLiteral(" "));
                rowAt(k)->Apply();
                return "rename " + std::to_string(k);
            }
        default:
            tap(QStringLiteral("MixIngredientsPanel/ShowMenuPanel"));
            tap(QStringLiteral("mainMenuPanel/ShowMixPanel"));
            return "leave and return";
        }
    }

    // The same seed repeats the walk only with the same standard library, as the standard does not
    // fix how uniform_int_distribution maps its numbers.
    std::mt19937 random{20240612u};
};

TEST_F(MixInvariantWalkTest, EveryStepKeepsRowsSheetAndTotalsInStep)
{
    expectConsistent("opened");
    for (int i = 0; i < 600 && !HasFatalFailure(); ++i) {
        const std::string what = step();
        driver->settle();
        expectConsistent("step " + std::to_string(i) + ": " + what);
        // Stops at the first failure, so the report names the step that broke an invariant and not
        // the ones that inherited the damage.
        if (HasFailure())
            break;
    }
}

} // namespace
