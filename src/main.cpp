#include "platform/AppHost.h"
#include "platform/DataFolderMove.h"
#include "platform/FirstFrameProbe.h"
#include "platform/Log.h"
#include "platform/StartupWarmUp.h"
#include "platform/adsdk/SandboxScript.h"
#include "scene/SceneModules.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Prints the help or the version when asked for; true when it did. Parse errors
// are left to the full parse after the application object exists, which first
// takes Qt's own options (-platform, -style) out of the arguments.
bool answerWithoutWindow(QCommandLineParser &parser, int argc, char *argv[], const QCommandLineOption &help,
                         const QCommandLineOption &version)
{
    const QStringList arguments = argumentList(argc, argv);
    parser.parse(arguments);
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return true;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object the parser cannot name the program.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), arguments.value(0, QStringLiteral("candlecalc")));
        std::fputs(qPrintable(text), stdout);
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Wickwright Apps"));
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
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QCoreApplication::translate("main", "Print the developer log (candle.dev)."));
    parser.addOption(verbose);
    const QCommandLineOption testAds(QStringLiteral("test-ads"),
                                     QCoreApplication::translate("main", "Show the sandbox networks' test ads."));
    parser.addOption(testAds);
    // --help and --version answer before the window system is opened, so they work without a display.
    // No application object may exist before the real one: the accessibility bridge binds to the first,
    // and a screen reader would find an application without a window.
    if (answerWithoutWindow(parser, argc, argv, help, version))
        return 0;

    QGuiApplication app(argc, argv);
    const platform::StartupWarmUp warmUp;
    parser.process(app);
    // The window's app id and class name match the desktop entry, so a dock shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CANDLE_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" CANDLE_APP_ID ".svg")));
    if (!parser.isSet(verbose))
        platform::quietDeveloperLog();

    platform::AppHost::Options options = scene::hostOptions();
    // Earlier versions kept the data folder under the organisation name "Meltora".
    options.dataFolder = parser.isSet(dataDir) ? parser.value(dataDir)
                                               : platform::DataFolderMove::TakeOverFrom(QStringLiteral("Meltora"));
    // No real ad network serves the desktop: unless asked for test ads, every load finds no ad.
    options.adScript = parser.isSet(testAds) ? platform::adsdk::SandboxScript::succeedingAfter(1.0)
                                             : platform::adsdk::SandboxScript::withoutFillAfter(1.0);
    options.locale = QLocale::system();
    options.uiLanguages = QLocale::system().uiLanguages();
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
