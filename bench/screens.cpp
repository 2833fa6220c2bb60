// Opening a screen: from the tap on the control that opens it until the window
// has shown the screen's first frame, on the real scene offscreen. "First" is
// the first opening after a launch as the running app makes it (real clock,
// screens made after the first frame or when chosen; a new launch for every
// sample); "Again" is every later opening, on the manual clock. The floor is
// one frame of the same window with nothing changed.

#include "BenchSheets.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

struct Opening {
    const char *name;
    const char *label;
    bool fullCostSheet; // opened from a full 20-item cost sheet
    QStringList before; // taps that reach the screen the opening starts from
    QString open;
    QString close;           // back to where the opening starts
    bool afterALook = false; // tapped half a second after the start screen's first frame
};

const Opening openings[] = {
    {"Weight",
     "weight calculator, from the menu",
     false,
     {},
     QStringLiteral("mainMenuPanel/ShowWeightCalsPanel"),
     QStringLiteral("WeightCalculatorPanel/ShowMenuPanel")},
    {"Cost",
     "cost calculator, from the menu",
     false,
     {},
     QStringLiteral("mainMenuPanel/ShowCostCalsPanel"),
     QStringLiteral("CostCalculatorPanel/ShowMenuPanel")},
    {"Blend",
     "blend calculator, from the menu",
     false,
     {},
     QStringLiteral("mainMenuPanel/ShowMixPanel"),
     QStringLiteral("MixIngredientsPanel/ShowMenuPanel")},
    {"Settings",
     "settings, from the menu",
     false,
     {},
     QStringLiteral("mainMenuPanel/ShowSettingsPanel"),
     QStringLiteral("SettingsUI/ShowMenuPanel")},
    {"Converter",
     "quick converter, from the weight calculator",
     false,
     {QStringLiteral("mainMenuPanel/ShowWeightCalsPanel")},
     QStringLiteral("WeightCalculatorPanel/GeneralCalcsButton"),
     QStringLiteral("GeneralCalcsPanel/Close_Button")},
    {"About",
     "about, from settings",
     false,
     {QStringLiteral("mainMenuPanel/ShowSettingsPanel")},
     QStringLiteral("SettingsUI/ShowAboutPanel"),
     QStringLiteral("AboutPanel/SetPanel")},
    {"CostExplanation",
     "the cost screen's explanation, made by the tap, from the cost screen looked at for 0.5 s",
     false,
     {QStringLiteral("mainMenuPanel/ShowCostCalsPanel")},
     QStringLiteral("CostCalculatorPanel/ShowInfoPanel"),
     QStringLiteral("CostCalculatorPanel/InfoPanelClose"),
     true},
    {"Recipe",
     "recipe sheet of a full 20-item cost sheet",
     true,
     {},
     QStringLiteral("CostCalculatorPanel/ShowReceipePage"),
     QStringLiteral("ReceiptGeneratorPage/ClosePage")},
};

struct RunningApp : BenchScene {
    RunningApp()
        : BenchScene(platform::Runtime::Mode::Real)
    {}
};

struct RunningFullCostSheet : FullCostSheet {
    RunningFullCostSheet()
        : FullCostSheet(platform::Runtime::Mode::Real)
    {}
};

BenchScene &sceneFor(const Opening &o, bool fresh)
{
    if (fresh) {
        return o.fullCostSheet ? static_cast<BenchScene &>(bench::freshScene<RunningFullCostSheet>())
                               : bench::freshScene<RunningApp>();
    }
    return o.fullCostSheet ? static_cast<BenchScene &>(bench::openScene<FullCostSheet>())
                           : bench::openScene<BenchScene>();
}

void reachStart(BenchScene &scene, const Opening &o)
{
    for (const QString &path : o.before)
        scene.secondsToFrame([&] { scene.tap(path); });
}

// A person looks at a screen that has just opened before tapping on it.
void lookAtIt()
{
    QEventLoop looking;
    QTimer::singleShot(500, &looking, &QEventLoop::quit);
    looking.exec();
}

// The first opening of a launch: one sample per fresh scene, timed by hand.
void openFirst(benchmark::State &state, const Opening &o)
{
    for (auto _ : state) {
        BenchScene &scene = sceneFor(o, true);
        reachStart(scene, o);
        if (o.afterALook)
            lookAtIt();
        state.SetIterationTime(scene.secondsToFrame([&] { scene.tap(o.open); }));
        // The screen is there: its close control can be tapped.
        scene.tap(o.close);
    }
    bench::closeScene();
}

// Every later opening: the close leads back to where the opening starts.
void openAgain(benchmark::State &state, const Opening &o)
{
    BenchScene &scene = sceneFor(o, false);
    reachStart(scene, o);
    // The first opening of the launch is the other figure.
    scene.secondsToFrame([&] { scene.tap(o.open); });
    scene.secondsToFrame([&] { scene.tap(o.close); });
    for (auto _ : state) {
        state.SetIterationTime(scene.secondsToFrame([&] { scene.tap(o.open); }));
        scene.secondsToFrame([&] { scene.tap(o.close); });
    }
    bench::closeScene();
}

void floor(benchmark::State &state)
{
    BenchScene &scene = bench::openScene<BenchScene>();
    for (auto _ : state)
        state.SetIterationTime(scene.secondsToFrame([] {}));
}

void registerAll()
{
    benchmark::RegisterBenchmark("Opening/Floor",
                                 [](benchmark::State &state) {
                                     state.SetLabel("one frame of the menu, nothing changed");
                                     floor(state);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const Opening &o : openings) {
        benchmark::RegisterBenchmark((std::string("Opening/First") + o.name).c_str(),
                                     [&o](benchmark::State &state) {
                                         state.SetLabel(std::string("first opening after a launch: ") + o.label);
                                         openFirst(state, o);
                                     })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Opening &o : openings) {
        benchmark::RegisterBenchmark((std::string("Opening/Again") + o.name).c_str(),
                                     [&o](benchmark::State &state) {
                                         state.SetLabel(std::string("opening again: ") + o.label);
                                         openAgain(state, o);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    return bench::runSceneBenchmarks(argc, argv);
}
