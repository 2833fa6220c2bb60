// One share typed in a full 20-ingredient blend: the input's change event,
// the row's re-read, the sheet update, the recalculation, the redraw of every
// row and the two totals. Runs the real scene offscreen on the manual clock.

#include "BenchScene.h"

#include "screens/MixIngredientsPanel.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Twenty ingredients at 5 % each, bought at different prices and units.
struct MixScreen : BenchScene {
    MixIngredientsPanel *panel = nullptr;

    MixScreen()
    {
        driver->tap(QStringLiteral("mainMenuPanel/ShowMixPanel"));
        panel = component<MixIngredientsPanel>();
        driver->type(QStringLiteral("MixIngredientsPanel/TotalWeightValueText"), QStringLiteral("1000"));
        for (int k = 0; k < 20; ++k) {
            driver->tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
            driver->tap(row(k) + QStringLiteral("/ShowInfoPanel"));
            driver->type(row(k) + QStringLiteral("/InfoPriceText"), QString::number(10 + k));
            driver->type(row(k) + QStringLiteral("/InfoWeightText"), QString::number(100 * (k % 3 + 1)));
            if (k % 4 == 0)
                driver->tap(row(k) + QStringLiteral("/ChangeWeightEditValue"));
            driver->type(row(k) + QStringLiteral("/LabelPercentageValue"), QStringLiteral("5"));
        }
        driver->settle();
        if (!panel->isMessageShown() && panel->pairCount() == 20)
            return;
        qFatal("the blend is not complete");
    }

    static QString row(int k) { return QStringLiteral("MixIngredientsPanel/ScrollPanel/%1").arg(k); }
};

MixScreen &screen()
{
    static MixScreen s;
    return s;
}

// Alternates two texts so that every write is a change.
void typeInto(benchmark::State &state, const QString &path, const QString &a, const QString &b)
{
    QQuickItem *field = screen().find(path);
    if (!field) {
        state.SkipWithError("input not found");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        field->setProperty("text", flip ? a : b);
    }
    benchmark::DoNotOptimize(screen().panel->lastPricePerBatchUnit());
}

// Both texts read 5: every keystroke completes the blend and redraws every row.
void BM_MixShareKeystrokeCompletingTheBlend(benchmark::State &state)
{
    typeInto(state, MixScreen::row(7) + QStringLiteral("/LabelPercentageValue"), QStringLiteral("5.0"),
             QStringLiteral("5"));
}
BENCHMARK(BM_MixShareKeystrokeCompletingTheBlend)->Unit(benchmark::kMicrosecond);

// Neither text makes 100: the refused calculation.
void BM_MixShareKeystrokeLeavingTheBlendShort(benchmark::State &state)
{
    typeInto(state, MixScreen::row(7) + QStringLiteral("/LabelPercentageValue"), QStringLiteral("4"),
             QStringLiteral("4.5"));
}
BENCHMARK(BM_MixShareKeystrokeLeavingTheBlendShort)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    screen();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    screen().close();
    return 0;
}
