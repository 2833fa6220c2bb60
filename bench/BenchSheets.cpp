#include "BenchSheets.h"

#include "screens/cost/CostCalculatorPanel.h"
#include "screens/mix/MixIngredientsPanel.h"

namespace {

void type(BenchScene &scene, const QString &path, const QString &text)
{
    const QString error = scene.driver->type(path, text);
    if (!error.isEmpty())
        qFatal("cannot type into %s: %s", qPrintable(path), qPrintable(error));
}

} // namespace

FullCostSheet::FullCostSheet(platform::Runtime::Mode clock)
    : BenchScene(clock)
{
    using Kind = CostEntityType;
    tap(QStringLiteral("mainMenuPanel/ShowCostCalsPanel"));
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
    type(*this, QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/WeightText"), QStringLiteral("200"));
    type(*this, QStringLiteral("CostCalculatorPanel/CostPageCandleSlot/OilsPercentageText"), QStringLiteral("8"));
    for (int k = 0; k < 20; ++k)
        tap(row(k) + QStringLiteral("/ShowInfoPanel"));
    for (int k = 0; k < 4; ++k) {
        type(*this, row(k) + QStringLiteral("/InfoPriceText"), QStringLiteral("25"));
        type(*this, row(k) + QStringLiteral("/InfoWeightText"), QStringLiteral("2"));
        type(*this, row(k) + QStringLiteral("/InfoPercentageText"), QStringLiteral("50"));
    }
    driver->settle();
}

QString FullCostSheet::row(int k)
{
    return QStringLiteral("CostCalculatorPanel/ScrollPanel/%1").arg(k);
}

SavedFullCostSheet::SavedFullCostSheet()
{
    tap(QStringLiteral("CostCalculatorPanel/ShowMenu"));
    tap(QStringLiteral("CostCalculatorPanel/MenuPanel/ShowSaveSheet"));
    tap(QStringLiteral("CostCalculatorPanel/SavedSheetsPanel/Save"));
    driver->settle();
    if (panel->openSheetName().isEmpty() || panel->isSheetUnsaved())
        qFatal("the sheet was not saved");
}

FullBlend::FullBlend()
{
    tap(QStringLiteral("mainMenuPanel/ShowMixPanel"));
    panel = component<MixIngredientsPanel>();
    type(*this, QStringLiteral("MixIngredientsPanel/TotalWeightValueText"), QStringLiteral("1000"));
    for (int k = 0; k < 20; ++k) {
        tap(QStringLiteral("MixIngredientsPanel/AddItemButton"));
        tap(row(k) + QStringLiteral("/ShowInfoPanel"));
        type(*this, row(k) + QStringLiteral("/InfoPriceText"), QString::number(10 + k));
        type(*this, row(k) + QStringLiteral("/InfoWeightText"), QString::number(100 * (k % 3 + 1)));
        if (k % 4 == 0)
            tap(row(k) + QStringLiteral("/ChangeWeightEditValue"));
        type(*this, row(k) + QStringLiteral("/LabelPercentageValue"), QStringLiteral("5"));
    }
    driver->settle();
    if (panel->isMessageShown() || panel->pairCount() != 20)
        qFatal("the blend is not complete");
}

QString FullBlend::row(int k)
{
    return QStringLiteral("MixIngredientsPanel/ScrollPanel/%1").arg(k);
}
