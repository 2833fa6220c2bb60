#include "screens/cost/DetailsCostReportPanel.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/StringConvert.h"

DetailsCostReportPanel::DetailsCostReportPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void DetailsCostReportPanel::SetPanel(bool isZero, const CostItemList &waxItem, const CostItemList &oilItem,
                                      const CandleEntity &candle, CostValuteEnum costType)
{
    vaxValue = isZero ? 0 : Calcs::GetFullWeightCost(waxItem, candle);
    oilValue = isZero ? 0 : Calcs::GetFullWeightCost(oilItem, candle);
    VaxValueText.setText(NumberText::Format(vaxValue, "0.##"));
    OilValueText.setText(NumberText::Format(oilValue, "0.##"));
    const std::string symbol = StringConvert::ToString(costType);
    VaxCurrencyText.setText(symbol);
    OilCurrencyText.setText(symbol);
    setActive(true);
}

// A refused calculation costs 0, and so does each of its parts.
void DetailsCostReportPanel::showBreakdown(const CostFactsheet &sheet, bool isZero)
{
    const CostBreakdown breakdown(isZero ? CostBreakdown::Amounts{} : CostBreakdown::amountsOf(sheet));
    m_breakdown.show(breakdown, sheet.CostValute);
}

void DetailsCostReportPanel::toggleBreakdown()
{
    m_breakdownExpanded = !m_breakdownExpanded;
    emit breakdownExpandedChanged();
}

void DetailsCostReportPanel::Close()
{
    vaxValue = 0;
    oilValue = 0;
    setActive(false);
}
