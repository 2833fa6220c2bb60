#include "screens/recipe/ReceiptGeneratorPage.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/StringConvert.h"
#include "platform/Scene.h"

#include <cmath>

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// "{0}{1}": the number, then its unit or currency, with no space between.
QString withSymbol(const std::string &number, const QString &symbol)
{
    return text(number) + symbol;
}

QString money(double value, const QString &costValute)
{
    return withSymbol(NumberText::Format(value, "0.##"), costValute);
}

template <class Slot>
Slot *firstFree(const QList<Slot *> &rows)
{
    for (Slot *row : rows) {
        if (row && !row->isActive)
            return row;
    }
    return nullptr;
}

} // namespace

ReceiptGeneratorPage::ReceiptGeneratorPage(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

template <class Slot>
Slot *ReceiptGeneratorPage::makeRow(QQmlComponent *templ)
{
    platform::Scene *scene = platform::Scene::current();
    QQuickItem *object = scene ? scene->instantiate(templ, scrollPanel.item()) : nullptr;
    auto *row = qobject_cast<Slot *>(object);
    if (row)
        row->HideSlot();
    else if (object)
        object->setVisible(false);
    return row;
}

void ReceiptGeneratorPage::setPool()
{
    selectionTitles.clear();
    selectionTotals.clear();
    items.clear();
    for (int i = 0; i < itemsConunt; ++i) {
        if (auto *row = makeRow<ReceiptItemRowSlot>(itemRowTemplate))
            items.append(row);
    }
    for (int i = 0; i < sectionsConunt; ++i) {
        if (auto *row = makeRow<ReceiptSectionTitleSlot>(sectionTitleRowTemplate))
            selectionTitles.append(row);
        if (auto *row = makeRow<ReceiptSectionTotalSlot>(sectionTotalTemplate))
            selectionTotals.append(row);
    }
    _poolsetted = true;
}

void ReceiptGeneratorPage::SetPage(std::shared_ptr<CostFactsheet> factsheet)
{
    if (!factsheet)
        return;
    if (!_poolsetted)
        setPool();
    // An opening fills free rows from the top: rows left in use by an opening
    // that was never closed are emptied first.
    if (anyRowActive())
        cleanSlots();
    _factsheet = std::move(factsheet);
    const CandleEntity candle = _factsheet->Candle ? *_factsheet->Candle : CandleEntity();
    const NetCalcResult net = Calcs::GetNetCalcs(candle.Weight, candle.OilPercentage);
    const QString costValute = text(StringConvert::ToString(_factsheet->CostValute));

    const CostItemList wax = _factsheet->GetEntities(CostEntityType::W_Wax);
    if (!wax.empty()) {
        setWeightSection(wax, net.Wax, costValute,
                         {tr("Wax"), tr("Percentage"), tr("Contain"), tr("Cost per unit"), tr("Total cost")});
    }
    const CostItemList oils = _factsheet->GetEntities(CostEntityType::W_FragranceOils);
    if (!oils.empty()) {
        setWeightSection(
            oils, net.Oil, costValute,
            {tr("Fragrance Oils"), tr("Percentage"), tr("Contain"), tr("Cost per unit"), tr("Total cost")});
    }
    const CostItemList others =
        _factsheet->GetEntitiesExcluding({CostEntityType::W_Wax, CostEntityType::W_FragranceOils});
    if (!others.empty())
        setOtherItems(others, costValute, {tr("Other"), QString(), QString(), QString(), tr("Total cost")});

    setActive(true);
    totalCostValueText.setText(money(Calcs::CalculateCandleCost(*_factsheet), costValute));
    totalCostObject.setAsLastSibling();
}

void ReceiptGeneratorPage::setHeader(const QStringList &colums)
{
    if (ReceiptSectionTitleSlot *row = firstFree(selectionTitles))
        row->SetSlot(colums.value(0), colums.value(1), colums.value(2), colums.value(3), colums.value(4));
}

void ReceiptGeneratorPage::setWeightSection(const CostItemList &tempList, double total, const QString &costValute,
                                            const QStringList &colums)
{
    setHeader(colums);
    const WeightValute candleUnit = _factsheet->Candle ? _factsheet->Candle->WeightType : WeightValute::Gram;
    for (const std::shared_ptr<CostItem> &item : tempList) {
        ReceiptItemRowSlot *row = item ? firstFree(items) : nullptr;
        if (!row)
            continue;
        const double sectionWeight = Calcs::ConvertValute(candleUnit, item->LabelWeightValute, total);
        const double contained = sectionWeight * (item->Percentage / 100);
        const double costPerUnit = Calcs::ConvertCost(item->WeightValute, item->LabelWeightValute, item->PerUnit());
        row->SetSlot(text(item->Name), withSymbol(NumberText::Format(item->Percentage, "0.##"), QStringLiteral("%")),
                     withSymbol(StringConvert::DoubleToString(contained, 3),
                                text(StringConvert::ToString(item->LabelWeightValute))),
                     money(costPerUnit, costValute), money(contained * costPerUnit, costValute));
    }
    if (ReceiptSectionTotalSlot *row = firstFree(selectionTotals)) {
        const CandleEntity candle = _factsheet->Candle ? *_factsheet->Candle : CandleEntity();
        row->SetSlot(money(Calcs::GetFullWeightCost(tempList, candle), costValute));
    }
}

void ReceiptGeneratorPage::setOtherItems(const CostItemList &tempList, const QString &costValute,
                                         const QStringList &colums)
{
    setHeader(colums);
    for (const std::shared_ptr<CostItem> &item : tempList) {
        ReceiptItemRowSlot *row = item ? firstFree(items) : nullptr;
        if (!row)
            continue;
        double value = item->PerItem();
        if (item->QType == CostEntityType::Q_Labor)
            value = item->LaborValue();
        else if (item->QType == CostEntityType::Q_AdditionalCost)
            value = item->Price;
        row->SetSlot(text(item->Name), QString(), QString(), QString(), money(value, costValute));
    }
    // Cut, not rounded, to two decimals: 12.349 shows as 12.34.
    if (ReceiptSectionTotalSlot *row = firstFree(selectionTotals)) {
        const double cut = std::trunc(Calcs::GetOtherItemsTotalCost(*_factsheet) * 100) / 100;
        row->SetSlot(withSymbol(NumberText::General(cut), costValute));
    }
}

void ReceiptGeneratorPage::ClosePage()
{
    cleanSlots();
    setActive(false);
}

void ReceiptGeneratorPage::cleanSlots()
{
    for (ReceiptSectionTitleSlot *row : selectionTitles)
        row->HideSlot();
    for (ReceiptSectionTotalSlot *row : selectionTotals)
        row->HideSlot();
    for (ReceiptItemRowSlot *row : items)
        row->HideSlot();
}

bool ReceiptGeneratorPage::anyRowActive() const
{
    auto active = [](const auto &rows) {
        for (const auto *row : rows) {
            if (row->isActive)
                return true;
        }
        return false;
    };
    return active(selectionTitles) || active(selectionTotals) || active(items);
}
