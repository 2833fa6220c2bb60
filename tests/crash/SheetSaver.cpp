// The app's real scene in a process of its own, saving cost sheets through
// the saved-sheets dialog of the cost screen, until it is killed.
//
//   candle_crash_sheet_saver DATA_FOLDER SEED [SAVES]
//
// Each save changes the candle's weight and then, from a place the seed
// chooses, either saves the sheet on screen as a new one under a name of its
// own, or puts it into the sheet it last saved; once the file holds
// kKeptSheets sheets, a save deletes the oldest listed one instead. SAVES saves (without it:
// saves until killed), then the app quits as when a person closes it. The
// lines on standard output are the settings saver's (SettingsSaver.cpp); the
// rows they carry hold the saved sheets.
#include "SavedRow.h"
#include "Saver.h"

#include "core/NumberText.h"
#include "data/UserConfig.h"
#include "data/UserConfigManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using saver::must;
using saver::reportLog;
using saver::say;
using saver::stop;

const QString kCost = QStringLiteral("CostCalculatorPanel/");
const QString kDialog = QStringLiteral("CostCalculatorPanel/SavedSheetsPanel/");
constexpr int kKeptSheets = 6;

// The first number not yet in a stored name "sheetN".
int freeSheetNumber(const std::string &sheets)
{
    int next = 1;
    for (std::size_t at = 0; (at = sheets.find("sheet", at)) != std::string::npos; at += 5)
        next = std::max(next, std::atoi(sheets.c_str() + at + 5) + 1);
    return next;
}

class SheetSaver final : public saver::Saves {
public:
    SheetSaver(testkit::SceneDriver &driver, platform::LogCapture &log, long seed)
        : m_driver(driver)
        , m_log(log)
        , m_seed(seed)
    {}

    void save(int k) override
    {
        const SavedRow before = saver::storedRow();
        if (std::count(before.sheets.begin(), before.sheets.end(), ';') >= kKeptSheets)
            deleteOne(k, before);
        else
            saveSheet(k, before);
        reportLog(m_log);
        if (m_driver.isVisible(QStringLiteral("CostCalculatorPanel/SavedSheetsPanel")))
            stop(QStringLiteral("save %1 left the dialog open: %2")
                     .arg(k)
                     .arg(m_driver.text(kDialog + QStringLiteral("SheetMessageText"))));
        say("end " + std::to_string(k));
    }

    void open(const SavedRow &) override
    {
        // A fresh sheet: a row for each default kind.
        m_items = UserConfigManager::GetConfiqStats().DefaultCostItemsToString().size();
        must(m_driver.tap(QStringLiteral("mainMenuPanel/ShowCostCalsPanel")));
    }

private:
    static void begin(int k, const SavedRow &row) { say("begin " + std::to_string(k) + ' ' + toLine(row)); }

    void expectStored(int k, const SavedRow &after) const
    {
        const SavedRow stored = saver::storedRow();
        if (stored != after)
            stop(QStringLiteral("save %1 left %2").arg(k).arg(toLine(stored).c_str()));
    }

    void saveSheet(int k, const SavedRow &before)
    {
        SavedRow after = before;
        const double weight = double(100 + (m_seed + k) % 400);
        const int items = int(m_items);
        must(m_driver.set(kCost + QStringLiteral("CostPageCandleSlot/WeightText"),
                          QString::fromStdString(NumberText::Format(weight, "0.##"))));
        must(m_driver.tap(kCost + QStringLiteral("ShowMenu")));
        must(m_driver.tap(kCost + QStringLiteral("MenuPanel/ShowSaveSheet")));
        const bool intoTheLastOne = !m_lastName.empty() && (m_seed + k) % 3 == 0;
        if (intoTheLastOne) {
            const std::string old = sheetEntry(m_lastName, m_lastWeight, items);
            const std::size_t at = after.sheets.find(old);
            if (at == std::string::npos)
                stop(QStringLiteral("the sheet saved last is not stored as %1").arg(QString::fromStdString(old)));
            after.sheets.replace(at, old.size(), sheetEntry(m_lastName, weight, items));
            begin(k, after);
            must(m_driver.tap(kDialog + QStringLiteral("Save")));
        } else {
            m_lastName = "sheet" + std::to_string(freeSheetNumber(before.sheets));
            after.sheets += sheetEntry(m_lastName, weight, items);
            must(m_driver.set(kDialog + QStringLiteral("SheetNameText"), QString::fromStdString(m_lastName)));
            const bool asNew = m_driver.isVisible(kDialog + QStringLiteral("SaveAsNew"));
            begin(k, after);
            must(m_driver.tap(kDialog + (asNew ? QStringLiteral("SaveAsNew") : QStringLiteral("Save"))));
        }
        m_lastWeight = weight;
        expectStored(k, after);
    }

    // Deletes the last sheet of the list (newest first) that is not the one
    // open on screen.
    void deleteOne(int k, const SavedRow &before)
    {
        must(m_driver.tap(kCost + QStringLiteral("ShowMenu")));
        must(m_driver.tap(kCost + QStringLiteral("MenuPanel/ShowSavedSheets")));
        int index = kKeptSheets - 1;
        std::string name;
        for (; index >= 0; --index) {
            name = m_driver.text(kDialog + QStringLiteral("SheetList/%1/SheetName").arg(index)).toStdString();
            if (!name.empty() && name != m_lastName)
                break;
        }
        const std::size_t at = before.sheets.find(name + ':');
        const std::size_t end = before.sheets.find(';', at);
        if (index < 0 || at == std::string::npos || (at > 0 && before.sheets[at - 1] != ';'))
            stop(QStringLiteral("no listed sheet to delete in %1").arg(QString::fromStdString(before.sheets)));
        SavedRow after = before;
        after.sheets.erase(at, end + 1 - at);
        must(m_driver.tap(kDialog + QStringLiteral("SheetList/%1/AskDelete").arg(index)));
        begin(k, after);
        must(m_driver.tap(kDialog + QStringLiteral("Delete")));
        expectStored(k, after);
        must(m_driver.tap(kDialog + QStringLiteral("Close")));
    }

    testkit::SceneDriver &m_driver;
    platform::LogCapture &m_log;
    long m_seed;
    std::size_t m_items = 0;
    std::string m_lastName; // the sheet this run saved last, open on screen
    double m_lastWeight = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    return saver::run(argc, argv, "candle_crash_sheet_saver",
                      [](testkit::SceneDriver &driver, platform::LogCapture &log, long seed) {
                          return std::make_unique<SheetSaver>(driver, log, seed);
                      });
}
