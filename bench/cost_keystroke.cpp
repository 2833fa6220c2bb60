// One keystroke in a row of a full 20-item cost sheet: the input's change
// event, the row's re-read, the sheet update, the recalculation and every
// label it rewrites. Runs the real scene offscreen on the manual clock.

#include "BenchScene.h"

#include "screens/CostCalculatorPanel.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using Kind = CostEntityType;

struct CostScreen : BenchScene {
    CostCalculatorPanel *panel = nullptr;

    CostScreen()
    {
        driver->tap(QStringLiteral("mainMenuPanel/ShowCostCalsPanel"));
        panel = component<CostCalculatorPanel>();
        panel->StartBuildedReport({Kind::W_Wax,
                                   Kind::W_Wax,
                                   Kind::W_FragranceOils,
                                   Kind::W_FragranceOils,
                                   Kind::Q_Jars,
                                   Kind::Q_Wicks,
                                   Kind::Q_Lids,
                                   Kind::Q_Labels,
                                   Kind::Q_ThanksCart,
                                   Kind::Q_Box,
                                   Kind::Q_WickStick,
                                   Kind::Q_Labor,
                                   Kind::Q_AdditionalCost,
                                   Kind::Q_Jars,
                                   Kind::Q_Wicks,
                                   Kind::Q_Lids,
                                   Kind::Q_Labels,
                                   Kind::Q_Box,
                                   Kind::Q_Labor,
                                   Kind::Q_AdditionalCost});
        driver->type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("200"));
        driver->type(QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/OilsPercentageText"), QStringLiteral("8"));
        for (int k = 0; k < 20; ++k)
            driver->tap(row(k) + QStringLiteral("/ShowInfoPanel"));
        for (int k = 0; k < 4; ++k) {
            driver->type(row(k) + QStringLiteral("/InfoPriceText"), QStringLiteral("25"));
            driver->type(row(k) + QStringLiteral("/InfoWeightText"), QStringLiteral("2"));
            driver->type(row(k) + QStringLiteral("/InfoPercentageText"), QStringLiteral("50"));
        }
        driver->settle();
    }

    static QString row(int k) { return QStringLiteral("CostCalculatorPanel/ScrollPanel/%1").arg(k); }
};

CostScreen &screen()
{
    static CostScreen s;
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
    benchmark::DoNotOptimize(screen().panel->lastPrice());
}

void BM_KeystrokeWeightRowPrice(benchmark::State &state)
{
    typeInto(state, CostScreen::row(1) + QStringLiteral("/InfoPriceText"), QStringLiteral("12.5"),
             QStringLiteral("12.55"));
}
BENCHMARK(BM_KeystrokeWeightRowPrice)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeLabourMinutes(benchmark::State &state)
{
    typeInto(state, CostScreen::row(11) + QStringLiteral("/SecondInfoInput/MinutesInput"), QStringLiteral("3"),
             QStringLiteral("30"));
}
BENCHMARK(BM_KeystrokeLabourMinutes)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeJarCount(benchmark::State &state)
{
    typeInto(state, CostScreen::row(4) + QStringLiteral("/SecondInfoInput/ValueInput"), QStringLiteral("1"),
             QStringLiteral("12"));
}
BENCHMARK(BM_KeystrokeJarCount)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeCandleWeight(benchmark::State &state)
{
    typeInto(state, QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("20"),
             QStringLiteral("200"));
}
BENCHMARK(BM_KeystrokeCandleWeight)->Unit(benchmark::kMicrosecond);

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
