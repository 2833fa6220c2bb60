// The app's real scene in a process of its own, saving settings through the
// settings screen, one control at a time, until it is killed.
//
//   candle_crash_saver DATA_FOLDER SEED [SAVES]
//
// Its command line and output are every saver's (Saver.h).
#include "SavedRow.h"
#include "Saver.h"

#include "core/NumberText.h"
#include "core/StringConvert.h"
#include "core/Utils.h"
#include "data/CostEntityNames.h"
#include "data/UserConfig.h"
#include "data/UserConfigManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using saver::must;
using saver::reportLog;
using saver::say;
using saver::stop;

std::vector<std::string> kindNames(const std::string &kinds)
{
    UserConfig config;
    config.DefaultCostFactsheet = kinds;
    std::vector<std::string> names;
    for (CostEntityType kind : config.DefaultCostItemsToString())
        names.emplace_back(CostEntityNames::ToName(kind));
    return names;
}

std::string kindsText(const std::vector<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += name + ',';
    return text;
}

// The chooser lists every kind in the order of Utils::GetAllTypes.
int chooserIndex(const std::string &name)
{
    const auto &all = Utils::GetAllTypes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (CostEntityNames::ToName(all[i]) == name)
            return int(i);
    }
    stop(QStringLiteral("no kind named %1 in the chooser").arg(QString::fromStdString(name)));
}

class SettingsSaver final : public saver::Saves {
public:
    SettingsSaver(testkit::SceneDriver &driver, platform::LogCapture &log, long seed)
        : m_driver(driver)
        , m_log(log)
        , m_seed(seed)
    {}

    void open(const SavedRow &loaded) override
    {
        must(m_driver.tap(QStringLiteral("ShowSettingsPanel")));
        expectShown(loaded);
    }

    // What the settings screen shows of the settings.
    void expectShown(const SavedRow &row) const
    {
        const auto expect = [this](const char *path, const std::string &wanted) {
            const QString shown = m_driver.text(QString::fromLatin1(path));
            if (shown != QString::fromStdString(wanted))
                stop(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(path, shown, QString::fromStdString(wanted)));
        };
        expect("SettingsUI/weightValuteText", StringConvert::ToString(static_cast<WeightValute>(row.weightValute), 2));
        expect("SettingsUI/costValuteText", StringConvert::ToCurrencyCode(static_cast<CostValuteEnum>(row.costValute)));
        expect("SettingsUI/laborValueInput", NumberText::Format(row.ratePerHour, "0.##"));
    }

    // Save k changes one setting, by the control a person would use: the
    // four settings take turns, from a place the seed chooses.
    void save(int k) override
    {
        const SavedRow before = saver::storedRow();
        SavedRow after = before;
        switch ((m_seed + k) % 4) {
        case 0: {
            after.ratePerHour = double(m_seed % 10000) * 100 + k + 0.25;
            begin(k, after);
            // Set in one go: one save to interrupt (typed, every key saves).
            must(m_driver.set(QStringLiteral("SettingsUI/laborValueInput"),
                              QString::fromStdString(NumberText::Format(after.ratePerHour, "0.##"))));
            break;
        }
        case 1:
            after.costValute =
                static_cast<int>(Utils::GetNextCostValute(static_cast<CostValuteEnum>(before.costValute)));
            begin(k, after);
            must(m_driver.tap(QStringLiteral("SettingsUI/ChangeCostCurencie")));
            break;
        case 2:
            after.weightValute = static_cast<int>(static_cast<WeightValute>(before.weightValute) == WeightValute::Gram
                                                      ? WeightValute::Ounc
                                                      : WeightValute::Gram);
            begin(k, after);
            must(m_driver.tap(QStringLiteral("SettingsUI/ChangeWeightCurencie")));
            break;
        default: {
            // The first kind moves to the end: taken out of the chosen list,
            // chosen again from the list of every kind.
            std::vector<std::string> names = kindNames(before.kinds);
            if (names.empty())
                stop(QStringLiteral("no default kinds to move"));
            std::rotate(names.begin(), names.begin() + 1, names.end());
            after.kinds = kindsText(names);
            must(m_driver.tap(QStringLiteral("SettingsUI/SetDefaultReportItems")));
            must(m_driver.tap(QStringLiteral("ItemTypeSelectPanel/selectedContent/0")));
            must(m_driver.tap(QStringLiteral("ItemTypeSelectPanel/allContent/%1").arg(chooserIndex(names.back()))));
            begin(k, after);
            must(m_driver.tap(QStringLiteral("ItemTypeSelectPanel/Save_BTN")));
            break;
        }
        }
        reportLog(m_log);
        if (saver::storedRow() != after)
            stop(QStringLiteral("save %1 left the settings at %2").arg(k).arg(toLine(saver::storedRow()).c_str()));
        expectShown(after);
        say("end " + std::to_string(k));
    }

private:
    static void begin(int k, const SavedRow &row) { say("begin " + std::to_string(k) + ' ' + toLine(row)); }

    testkit::SceneDriver &m_driver;
    platform::LogCapture &m_log;
    long m_seed;
};

} // namespace

int main(int argc, char *argv[])
{
    return saver::run(argc, argv, "candle_crash_saver",
                      [](testkit::SceneDriver &driver, platform::LogCapture &log, long seed) {
                          return std::make_unique<SettingsSaver>(driver, log, seed);
                      });
}
