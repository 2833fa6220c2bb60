/*
 * Drives the cost screen through up to 600 random steps and checks after each one that rows, sheet
 * and cost agree. step() draws an action, carries it out and returns a description, which names
 * the step if the check fails. Each choice comes from the one generator member, so adding,
 * dropping or reordering a draw changes the rest of the walk.
 */
#include "CostScreenFixture.h"

#include <random>

namespace {

// A long seeded walk of everything a person can do to the sheet, checking the
// screen's invariants after every step.
class CostInvariantWalkTest : public CostScreenFixture {
protected:
    // Gives 0 to below - 1. The argument must be at least 1, as the distribution needs a range
    // that is not empty; this is why the callers test for an empty sheet first.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    CostEntityType anyKind() { return Utils::GetAllTypes()[std::size_t(pick(11))]; }

    QString anyNumberText()
    {
        // Mixes ordinary numbers with ones that are negative, empty, not numeric or above 100.
        // Some can complete a blend, as 33.3 + 33.3 + 33.4 or 50 + 50.
        static const char *const texts[] = {"0",   "1",   "2.5", "12", "33.3", "33.4",  "50", "60",
                                            "100", "150", "-3",  "",   "abc",  "0.001", "1e3"};
        return QString::fromLatin1(texts[pick(int(std::size(texts)))]);
    }

    // Types into one of the row's inputs.
    std::string edit(int k)
    {
        static const char *const weightInputs[] = {"InfoPriceText", "InfoWeightText", "InfoPercentageText"};
        static const char *const quantityInputs[] = {"ValueInput", "HoursInput", "MinutesInput", "CandleCountInput"};
        const bool weight = weightRow(k) != nullptr;
        const char *name = weight ? weightInputs[pick(3)] : quantityInputs[pick(4)];
        QQuickItem *field = nullptr;
        if (weight) {
            field = input(k, name);
        } else {
            ItemInputSlot *group = inputGroup(k, pick(2) != 0);
            field = findIn(group, name);
        }
        // Drawn before the field is looked at, so a missing or read-only field uses up as many
        // draws as one that takes the text.
        const QString value = anyNumberText();
        if (field && !field->property("readOnly").toBool())
            setText(field, value);
        return "edit " + std::to_string(k) + " " + name + " = " + value.toStdString();
    }

    std::string step()
    {
        const int n = itemCount();
        switch (pick(12)) {
        case 0:
        case 1: {
            const CostEntityType kind = anyKind();
            panel->AddItem(kind);
            return "add " + std::to_string(int(kind));
        }
        case 2:
            if (n == 0)
                return "nothing to delete";
            else {
                const int k = pick(n);
                slotRow(k)->DelteItem_BTN();
                return "delete " + std::to_string(k);
            }
        case 3:
            if (n == 0)
                return "nothing to move";
            else {
                const int k = pick(n);
                const bool up = pick(2) == 0;
                up ? slotRow(k)->MoveItemUp() : slotRow(k)->MoveItemDown();
                return std::string(up ? "up " : "down ") + std::to_string(k);
            }
        case 4:
        case 5:
        case 6:
            return n == 0 ? "nothing to edit" : edit(pick(n));
        case 7:
            if (n == 0)
                return "nothing to clear";
            else {
                const int k = pick(n);
                slotRow(k)->CleanEntity();
                return "clear " + std::to_string(k);
            }
        case 8:
            if (n == 0)
                return "nothing to fold";
            else {
                const int k = pick(n);
                slotRow(k)->ShowInfoPanel();
                return "fold " + std::to_string(k);
            }
        case 9: {
            // From 0 to 20 kinds, so a report built from nothing occurs as well.
            std::vector<CostEntityType> kinds(std::size_t(pick(21)));
            for (CostEntityType &kind : kinds)
                kind = anyKind();
            panel->StartBuildedReport(kinds);
            return "build " + std::to_string(kinds.size());
        }
        case 10:
            panel->NewFactsheet();
            return "new sheet";
        default:
            tap(QStringLiteral("CostCalculatorPanel/ShowMenuPanel"));
            tap(QStringLiteral("mainMenuPanel/ShowCostCalsPanel"));
            return "leave and return";
        }
    }

    std::mt19937 random{20240611u};
};

TEST_F(CostInvariantWalkTest, EveryStepKeepsRowsSheetAndCostInStep)
{
    // Checks the opened screen first, so a mismatch that is already there is not put down to step
    // 0.
    expectConsistent("opened");
    for (int i = 0; i < 600 && !HasFatalFailure(); ++i) {
        const std::string what = step();
        driver->settle();
        expectConsistent("step " + std::to_string(i) + ": " + what);
        // Stops at the first failure, since later steps would start from a broken state and bury
        // the one that caused it.
        if (HasFailure())
            break;
    }
}

} // namespace
