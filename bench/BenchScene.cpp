#include "BenchScene.h"

#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "platform/UrlOpener.h"
#include "scene/SceneModules.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

BenchScene::BenchScene(platform::Runtime::Mode clock)
{
    platform::AppHost::Options options = scene::hostOptions();
    options.dataFolder = dataFolder.path();
    options.locale = QLocale(QStringLiteral("en_US"));
    options.clockMode = clock;
    if (clock == platform::Runtime::Mode::Manual)
        options.clock = std::make_shared<platform::ManualClock>();
    options.preferences = std::make_shared<platform::MemoryPreferenceStore>();
    options.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
    options.reachability = std::make_shared<platform::SwitchReachability>();
    host = std::make_unique<platform::AppHost>(std::move(options));
    QString error;
    if (!host->launch(&error))
        qFatal("scene did not load: %s", qPrintable(error));
    driver = std::make_unique<testkit::SceneDriver>(*host);
    if (clock == platform::Runtime::Mode::Real) {
        // Under a profiler the work after the first frame takes far longer
        // than 1.5 s; CANDLE_BENCH_SETTLE_MS lets it finish before the timing.
        const int settleMs = qEnvironmentVariableIntValue("CANDLE_BENCH_SETTLE_MS");
        QEventLoop settling;
        QTimer::singleShot(settleMs > 0 ? settleMs : 1500, &settling, &QEventLoop::quit);
        settling.exec();
    }
    driver->settle();
}

// The scene goes before the application object does.
BenchScene::~BenchScene()
{
    driver.reset();
    host.reset();
}

void BenchScene::tap(const QString &path)
{
    const QString error = driver->tap(path);
    if (!error.isEmpty())
        qFatal("cannot tap %s: %s", qPrintable(path), qPrintable(error));
}

double BenchScene::secondsToFrame(const std::function<void()> &act)
{
    QQuickWindow *window = host->window();
    QEventLoop loop;
    bool shown = false;
    const QMetaObject::Connection watching = QObject::connect(
        window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            shown = true;
            loop.quit();
        },
        Qt::DirectConnection);
    const auto start = std::chrono::steady_clock::now();
    act();
    if (!shown) {
        // Nothing may have changed on screen; a frame is asked for all the same.
        window->update();
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    QObject::disconnect(watching);
    if (!shown)
        qFatal("the window showed no frame within 5 s");
    return elapsed.count();
}

namespace bench {

BenchScene *&openSceneSlot()
{
    static BenchScene *scene = nullptr;
    return scene;
}

void closeScene()
{
    BenchScene *&slot = openSceneSlot();
    delete slot;
    slot = nullptr;
}

int runSceneBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeScene();
    return 0;
}

} // namespace bench
