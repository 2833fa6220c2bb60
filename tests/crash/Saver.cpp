#include "Saver.h"

#include "SavedRow.h"

#include "data/SavedSheetStore.h"
#include "data/UserConfig.h"
#include "data/UserConfigManager.h"
#include "platform/AppHost.h"
#include "platform/Clock.h"
#include "scene/SceneModules.h"

#include <QGuiApplication>
#include <QLocale>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace saver {
namespace {

platform::AppHost::Options sceneOptions(const char *dataFolder)
{
    platform::AppHost::Options options = scene::hostOptions();
    options.dataFolder = QString::fromLocal8Bit(dataFolder);
    options.locale = QLocale(QStringLiteral("en_US"));
    options.clockMode = platform::Runtime::Mode::Manual;
    options.clock = std::make_shared<platform::ManualClock>();
    return options;
}

std::string storedSheets()
{
    SavedSheetStore store;
    std::vector<SavedSheetSummary> sheets;
    for (SheetKind kind : {SheetKind::Cost, SheetKind::Blend}) {
        const std::vector<SavedSheetSummary> listed = store.List(kind);
        if (!store.Problem().isEmpty())
            stop(QStringLiteral("the sheets cannot be listed: %1").arg(store.Problem()));
        sheets.insert(sheets.end(), listed.begin(), listed.end());
    }
    std::sort(sheets.begin(), sheets.end(), [](const auto &a, const auto &b) { return a.Id < b.Id; });
    std::string text;
    for (const SavedSheetSummary &summary : sheets) {
        const std::optional<SavedSheet> sheet = store.Load(summary.Id);
        if (!sheet)
            stop(QStringLiteral("saved sheet %1 cannot be opened: %2").arg(summary.Id).arg(store.Problem()));
        text += sheetEntry(sheet->Name, sheet->Weight, int(sheet->Items.size()));
    }
    return text;
}

} // namespace

void say(const std::string &line)
{
    const std::string text = line + '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n <= 0)
            std::_Exit(3);
        written += std::size_t(n);
    }
}

void stop(const QString &why)
{
    say("error " + why.toStdString());
    std::_Exit(2);
}

void must(const QString &error)
{
    if (!error.isEmpty())
        stop(error);
}

void reportLog(platform::LogCapture &log)
{
    for (const QString &line : log.devLines())
        say("log dev " + line.toStdString());
    for (const QString &line : log.warningLines())
        say("log warn " + line.toStdString());
    log.clear();
}

SavedRow storedRow()
{
    const UserConfig config = UserConfigManager::GetConfiqStats();
    return {static_cast<int>(config.WeightValute), static_cast<int>(config.CostValute), config.DefaultCostPerHour,
            config.DefaultCostFactsheet, storedSheets()};
}

int run(int argc, char *argv[], const char *name, const MakeSaves &makeSaves)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Meltora"));
    QCoreApplication::setApplicationName(QStringLiteral("CandleCalc"));
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER SEED [SAVES]\n", name);
        return 2;
    }
    const long seed = std::strtol(argv[2], nullptr, 10);
    const long saves = argc == 4 ? std::strtol(argv[3], nullptr, 10) : -1;

    platform::LogCapture log;
    platform::AppHost host(sceneOptions(argv[1]));
    QString error;
    if (!host.launch(&error))
        stop(error);
    testkit::SceneDriver driver(host);
    driver.settle();
    reportLog(log);
    const SavedRow loaded = storedRow();
    say("loaded " + toLine(loaded));

    const std::unique_ptr<Saves> saver = makeSaves(driver, log, seed);
    saver->open(loaded);
    say("ready");
    for (int k = 1; saves < 0 || k <= saves; ++k)
        saver->save(k);
    host.quit();
    reportLog(log);
    say("quit");
    return 0;
}

} // namespace saver
