/*
 * Checks that choosing a language rewrites texts on screens that are already filled and closed.
 * Setup fills a cost sheet and a blend so that both show their messages, then returns to the main
 * menu. A table pairs a reader for each text with its English and German wording, and the tests
 * compare the whole table before and after a switch in settings. A second test makes sure that the
 * switch leaves the typed values alone.
 */
#include "CostScreenProbe.h"
#include "SceneFixture.h"

#include "engagement/MeetMePanel.h"
#include "screens/cost/AddCostReportItemPanel.h"
#include "screens/cost/ItemInputSlot.h"
#include "screens/mix/MixIngredientsPanel.h"

#include <QAccessible>

#include <functional>

namespace {

// Holds a function instead of a string so that the text is fetched at the moment of comparison,
// after any switch. The name in what tells which text failed.
struct ShownText {
    const char *what;
    std::function<QString()> read;
    const char *english;
    const char *german;
};

} // namespace

// A language chosen in settings is written at once into the texts the
// screens set from C++, also on the screens that are closed, without
// anything being opened or touched again.
class LanguageSwitch : public SceneFixture, protected CostScreenProbe {
protected:
    void SetUp() override
    {
        // The clock is set before the scene is built, so whatever reads the date while starting
        // already sees this one.
        clock->setUtc(QDateTime(QDate(2026, 12, 22), QTime(14, 0), Qt::UTC));
        SceneFixture::SetUp();
        fillCostSheet();
        fillBlend();
    }

    // Two waxes at 60 % and 0 %: the message line shows.
    void fillCostSheet()
    {
        tap(QStringLiteral("mainMenuPanel/ShowCostCalsPanel"));
        panel = component<CostCalculatorPanel>();
        ASSERT_TRUE(panel);
        type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("200"));
        type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/OilsPercentageText"), QStringLiteral("10"));
        // Row 0 holds the jars of the default sheet; its inputs are filled after its info part has
        // been opened.
        tap(QStringLiteral("CostCalculatorPanel/ScrollPanel/0/ShowInfoPanel"));
        type(QStringLiteral("CostCalculatorPanel/ScrollPanel/0/FirstInfoInput/ValueInput"), QStringLiteral("12"));
        type(QStringLiteral("CostCalculatorPanel/ScrollPanel/0/SecondInfoInput/ValueInput"), QStringLiteral("6"));
        // The second wax has to come before the share is typed: a lone wax row is locked at 100 %.
        tap(QStringLiteral("CostCalculatorPanel/AddItemButton"));
        select(QStringLiteral("CostCalculatorPanel/AddCostReportItemPanel/TypesDropdown"), QStringLiteral("Wax"));
        tap(QStringLiteral("CostCalculatorPanel/AddCostReportItemPanel/Add"));
        tap(QStringLiteral("CostCalculatorPanel/ScrollPanel/3/ShowInfoPanel"));
        // Row 3 is the default wax, and the new one at row 4 stays at 0, so the total of 60 keeps
        // the message on.
        type(QStringLiteral("CostCalculatorPanel/ScrollPanel/3/InfoPercentageText"), QStringLiteral("60"));
        // Back to the main menu, where the next steps start, and which leaves the cost screen
        // closed for the checks.
        tap(QStringLiteral("CostCalculatorPanel/ShowMenuPanel"));
    }

    // Shares of 50 %: the message line shows.
    void fillBlend()
    {
        tap(QStringLiteral("mainMenuPanel/ShowMixPanel"));
        tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
        type(QStringLiteral("MixIngredientsPanel/ScrollPanel/0/LabelPercentageValue"), QStringLiteral("50"));
        tap(QStringLiteral("MixIngredientsPanel/ShowMenuPanel"));
    }

    // Taps the settings row until it names the language.
    void chooseInSettings(const QString &name)
    {
        tap(QStringLiteral("mainMenuPanel/ShowSettingsPanel"));
        // The name is compared before each tap, so a language already chosen needs none. The limit
        // of five ends the search when the name never turns up, and the check below then reports
        // it.
        for (int taps = 0; taps < 5 && text(QStringLiteral("SettingsUI/languageText")) != name; ++taps)
            tap(QStringLiteral("SettingsUI/ChangeLanguage"));
        ASSERT_EQ(text(QStringLiteral("SettingsUI/languageText")), name);
        tap(QStringLiteral("SettingsUI/ShowMenuPanel"));
    }

    // A control that isn't found reads as empty text, which shows up as an ordinary mismatch and
    // not as a crash.
    static QString textIn(QQuickItem *row, const char *name)
    {
        QQuickItem *item = findIn(row, name);
        return item ? item->property("text").toString() : QString();
    }

    // What a screen reader calls the control of that name in row.
    static QString spoken(QQuickItem *row, const char *name)
    {
        QQuickItem *item = findIn(row, name);
        // Qt may have no accessible interface for an item, so both the item and its interface are
        // tested for null before the name is read.
        QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return face ? face->text(QAccessible::Name) : QString();
    }

    // The table is built anew for each comparison, so the rows and panels its readers hold are
    // looked up again after a switch. It relies on the rows made in setup: jars at 0, waxes at 3
    // and 4.
    std::vector<ShownText> shownTexts() const
    {
        auto *mix = component<MixIngredientsPanel>();
        auto *card = component<MeetMePanel>();
        CostQuantitySlot *jars = quantityRow(0);
        // Reads the part's name through the model's role, the way a view would get it.
        auto pieces = [this] {
            const CostBreakdownModel *model = panel->detailsPanel->breakdown();
            return model->data(model->index(CostBreakdown::Pieces), CostBreakdownModel::PartNameRole).toString();
        };
        // Covers captions, spoken names, dropdown options and composed sentences. The single jar
        // row is spoken without a number, while the two waxes are numbered in row order, in both
        // languages.
        return {
            {"cost message", [this] { return panel->ResponseMessageText.text(); }, "Please allocate 100% of wax",
             "Bitte 100 % des Wachses verteilen"},
            {"jar row's unit", [jars] { return jars->LabelValuteText.text(); }, "Jar", "Glas"},
            {"jar row's kind", [jars] { return jars->kindName(); }, "Jars", "Gläser"},
            {"jar row's face, before its unit", [jars] { return textIn(jars, "LabelPerText"); }, "per", "pro"},
            {"wax row's unit button, spoken", [this] { return spoken(rowAt(3), "ChangeWeightLabelValue"); },
             "Price of Wax 1 per g, tap for the next unit", "Preis von Wachs 1 pro g, tippen für die nächste Einheit"},
            {"jar row's spoken name", [jars] { return jars->spokenName(); }, "Jars", "Gläser"},
            {"jar row's price caption", [jars] { return jars->FirstInfoInput->LabelText.text(); }, "Price:", "Preis:"},
            {"jar row's count caption", [jars] { return jars->SecondInfoInput->LabelText.text(); },
             "Count:", "Anzahl:"},
            {"wax rows' spoken names",
             [this] { return slotRow(3)->spokenName() + QStringLiteral(" / ") + slotRow(4)->spokenName(); },
             "Wax 1 / Wax 2", "Wachs 1 / Wachs 2"},
            {"breakdown part", pieces, "Jars, wicks and more", "Gläser, Dochte und mehr"},
            {"add dialog's first kinds",
             [this] { return panel->AddItemPanel->TypesDropdown.options().mid(0, 3).join(QStringLiteral(", ")); },
             "Wax, Fragrance oil, Jars", "Wachs, Duftöl, Gläser"},
            {"blend message", [mix] { return mix->ResponseMessage.text(); }, "Please enter 100%",
             "Bitte 100 % eingeben"},
            {"blend kind", [mix] { return mix->WeightTypeButtonText.text(); }, "FO", "Duftöl"},
            {"blend row's share, spoken", [mix] { return spoken(mix->PairsPanels[0]->Panel, "LabelPercentageValue"); },
             "Share of Fragrance oil in the blend", "Anteil von Duftöl an der Mischung"},
            {"blend row's weight unit, spoken",
             [mix] { return spoken(mix->PairsPanels[0]->Panel, "ChangeWeightLabelValue"); },
             "Weight of Fragrance oil in the blend in g, tap for the next unit",
             "Gewicht von Duftöl in der Mischung in g, tippen für die nächste Einheit"},
            {"featured card", [card] { return card->InfoValue.text(); },
             "Soy candles hand-poured into reclaimed oak bowls.\nSmall batches from a hillside workshop.",
             "Sojakerzen, von Hand in alte Eichenschalen gegossen.\nKleine Chargen aus einer Werkstatt am Hang."},
        };
    }

    void expectShown(bool german)
    {
        // toStdString yields UTF-8, so the umlauts in the expected literals have to be UTF-8 as
        // well. Every entry is checked even if an earlier one fails.
        for (const ShownText &shown : shownTexts())
            EXPECT_EQ(shown.read().toStdString(), german ? shown.german : shown.english) << shown.what;
    }
};

// The English pass at the start proves that the table is right before anything is switched.
// Choosing System must bring English back, so the change is shown to work in both directions.
TEST_F(LanguageSwitch, ClosedScreensShowTheChosenLanguageAtOnceAndEnglishAgain)
{
    expectShown(false);
    chooseInSettings(QStringLiteral("Deutsch"));
    // The cost screen must still be closed here, or the next comparison would not show that hidden
    // texts are updated.
    EXPECT_FALSE(panel->isVisible());
    expectShown(true);
    chooseInSettings(QStringLiteral("System"));
    expectShown(false);
}

// What was typed stays: a language change is no edit.
TEST_F(LanguageSwitch, KeepsTheSheetsAsTyped)
{
    // Copies the item itself, not the pointer to it; otherwise the later comparison would set the
    // live item against itself.
    const CostItem jarsBefore = *sheet().CostItems[0];
    const double costBefore = panel->lastPrice();
    chooseInSettings(QStringLiteral("Deutsch"));
    EXPECT_TRUE(sameValues(*sheet().CostItems[0], jarsBefore));
    EXPECT_EQ(panel->lastPrice(), costBefore);
    // Rewriting the row texts must neither reset the shares nor spread them evenly over the two
    // waxes.
    EXPECT_EQ(sheet().CostItems[3]->Percentage, 60);
    EXPECT_EQ(sheet().CostItems[4]->Percentage, 0);
    EXPECT_EQ(quantityRow(0)->FirstInfoInput->ValueInput.text(), QStringLiteral("12"));
}
