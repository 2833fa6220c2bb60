// One keystroke in a full sheet: the input's change event, the row's re-read,
// the sheet update, the recalculation and every label it rewrites, on the real
// scene offscreen. The floor is the same write into a bare text field of the
// same style, connected to nothing.

#include "BenchSheets.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

// Alternates two texts so that every write is a change. Kept out of line so
// that a profiler can collect the timed loop alone (callgrind --toggle-collect).
[[gnu::noinline]] void typeInto(benchmark::State &state, QQuickItem *field, const QString &a, const QString &b)
{
    if (!field) {
        state.SkipWithError("input not found");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        field->setProperty("text", flip ? a : b);
    }
}

template <class Sheet>
void keystroke(benchmark::State &state, const QString &path, const QString &a, const QString &b)
{
    Sheet &sheet = bench::openScene<Sheet>();
    typeInto(state, sheet.find(path), a, b);
}

// A text field on its own in the scene's window.
struct BareField : BenchScene {
    QQuickItem *field = nullptr;

    BareField()
    {
        QQmlComponent component(host->engine());
        component.setData("import QtQuick.Controls\nTextField { width: 300 }", QUrl());
        field = qobject_cast<QQuickItem *>(component.create());
        if (!field)
            qFatal("bare field: %s", qPrintable(component.errorString()));
        field->setParent(host->window()->contentItem());
        field->setParentItem(host->window()->contentItem());
    }
};

void floor(benchmark::State &state)
{
    typeInto(state, bench::openScene<BareField>().field, QStringLiteral("12.5"), QStringLiteral("12.55"));
}

struct Case {
    const char *name;
    const char *label;
    void (*run)(benchmark::State &, const QString &, const QString &, const QString &);
    QString path;
    QString a;
    QString b;
};

// Grouped by sheet, so that each sheet is filled in once.
const Case cases[] = {
    {"CostWeightRowPrice", "cost sheet: price of a wax row", &keystroke<FullCostSheet>,
     FullCostSheet::row(1) + QStringLiteral("/InfoPriceText"), QStringLiteral("12.5"), QStringLiteral("12.55")},
    {"CostLabourMinutes", "cost sheet: minutes of a labour row", &keystroke<FullCostSheet>,
     FullCostSheet::row(11) + QStringLiteral("/SecondInfoInput/MinutesInput"), QStringLiteral("3"),
     QStringLiteral("30")},
    {"CostJarCount", "cost sheet: count of a jar row", &keystroke<FullCostSheet>,
     FullCostSheet::row(4) + QStringLiteral("/SecondInfoInput/ValueInput"), QStringLiteral("1"), QStringLiteral("12")},
    {"CostCandleWeight", "cost sheet: the candle's weight", &keystroke<FullCostSheet>,
     QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("20"), QStringLiteral("200")},
    {"CostWeightRowPriceSaved", "cost sheet, saved and open: price of a wax row", &keystroke<SavedFullCostSheet>,
     FullCostSheet::row(1) + QStringLiteral("/InfoPriceText"), QStringLiteral("12.5"), QStringLiteral("12.55")},
    // Both texts read 5: every keystroke completes the blend and redraws every row.
    {"BlendShareCompleting", "blend: a share that completes the blend", &keystroke<FullBlend>,
     FullBlend::row(7) + QStringLiteral("/LabelPercentageValue"), QStringLiteral("5.0"), QStringLiteral("5")},
    // Neither text makes 100: the refused calculation.
    {"BlendShareShort", "blend: a share that leaves the blend short", &keystroke<FullBlend>,
     FullBlend::row(7) + QStringLiteral("/LabelPercentageValue"), QStringLiteral("4"), QStringLiteral("4.5")},
};

// CANDLE_BENCH_ITERATIONS=N runs each case exactly N times, so that a
// profiler's count of the timed loop divides into one keystroke's.
benchmark::internal::Benchmark *configure(benchmark::internal::Benchmark *b)
{
    b->UseRealTime()->Unit(benchmark::kMicrosecond);
    if (const int iterations = qEnvironmentVariableIntValue("CANDLE_BENCH_ITERATIONS"); iterations > 0)
        b->Iterations(iterations);
    return b;
}

void registerAll()
{
    configure(benchmark::RegisterBenchmark("Keystroke/Floor", [](benchmark::State &state) {
        state.SetLabel("a bare text field");
        floor(state);
    }));
    for (const Case &c : cases) {
        configure(
            benchmark::RegisterBenchmark((std::string("Keystroke/") + c.name).c_str(), [&c](benchmark::State &state) {
                state.SetLabel(c.label);
                c.run(state, c.path, c.a, c.b);
            }));
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    return bench::runSceneBenchmarks(argc, argv);
}
