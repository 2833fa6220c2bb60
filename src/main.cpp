#include "platform/AppHost.h"
#include "platform/FirstFrameProbe.h"
#include "scene/SceneModules.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Meltora"));
    QCoreApplication::setApplicationName(QStringLiteral("CandleCalc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CANDLE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Calculator for scented container candles"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep settings and the database in <dir>."), QStringLiteral("dir"));
    parser.addOption(dataDir);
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
