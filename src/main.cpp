#include "platform/AppHost.h"
#include "platform/FirstFrameProbe.h"
#include "platform/StartupWarmUp.h"
#include "scene/SceneModules.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Meltora"));
    QCoreApplication::setApplicationName(QStringLiteral("CandleCalc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CANDLE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Calculator for scented container candles"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QCoreApplication::translate("main", "Keep settings and the database in <dir>."),
                                     QStringLiteral("dir"));
    parser.addOption(dataDir);
    {
        // --help and --version answer before the window system is opened, so they work without a display.
        const QCoreApplication commandLine(argc, argv);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(version))
            parser.showVersion();
        if (parser.isSet(help))
            parser.showHelp();
    }

    QGuiApplication app(argc, argv);
    const platform::StartupWarmUp warmUp;
    parser.process(app);

    platform::AppHost::Options options = scene::hostOptions();
    options.dataFolder = parser.value(dataDir);
    options.locale = QLocale::system();
    platform::AppHost host(std::move(options));
    QString error;
    if (!host.launch(&error)) {
        std::fprintf(stderr, "candlecalc: %s\n", qPrintable(error));
        return 1;
    }
    platform::installFirstFrameProbe(host.window());
    const int status = QGuiApplication::exec();
    host.quit();
    return status;
}
