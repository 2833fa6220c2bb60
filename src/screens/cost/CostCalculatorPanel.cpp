#include "screens/cost/CostCalculatorPanel.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/StringConvert.h"
#include "core/Utils.h"
#include "data/UserConfigManager.h"
#include "platform/Platform.h"
#include "screens/pricing/AmountShaping.h"
#include "screens/pricing/Margin.h"

#include <cmath>

CostCalculatorPanel::CostCalculatorPanel(QQuickItem *parent)
    : ListScreen(parent)
{}

void CostCalculatorPanel::SetPanel(std::shared_ptr<CostFactsheet> costFactsheet)
{
    const bool replaced = takeSheet(_factsheet, std::move(costFactsheet));
    m_priceSuggestion.load(platform().preferences());
    PricePerCandleValuteText.setText(StringConvert::ToString(_factsheet->CostValute));
    setCandle(_factsheet->Candle);
    addPairs(_factsheet->CostItems);
    checkPercentage(CostEntityType::W_Wax);
    checkPercentage(CostEntityType::W_FragranceOils);
    refreshAddButton();
    Calculate();
    sheetPlaced(replaced);
    setActive(true);
}

void CostCalculatorPanel::closeDialogs()
{
    if (AddItemPanel && AddItemPanel->isVisible())
        AddItemPanel->Close();
    ListScreen::closeDialogs();
}

void CostCalculatorPanel::setCandle(const std::shared_ptr<CandleEntity> &candle)
{
    if (!Candle_O)
        return;
    connect(Candle_O, &CostPageCandleSlot::Calculate, this, &CostCalculatorPanel::Calculate, Qt::UniqueConnection);
    Candle_O->SetSlot(candle, _factsheet->CostValute);
}

std::vector<CostRowList::RowKind> CostCalculatorPanel::rowKinds() const
{
    return {{CostItemType::Weight, slotItemWeightString, WeightSlotTemplate},
            {CostItemType::Quantity, slotItemQuantityString, QuantitySlotTemplate}};
}

void CostCalculatorPanel::AddItem(CostEntityType type)
{
    if (type != CostEntityType::None && appendItem(std::make_shared<CostItem>(0, type)))
        checkPercentage(type);
}

void CostCalculatorPanel::checkPercentage(CostEntityType wType)
{
    if (wType != CostEntityType::W_Wax && wType != CostEntityType::W_FragranceOils)
        return;
    const std::vector<ItemRow *> rows = PairsPanels.rowsOf(wType);
    for (ItemRow *row : rows)
        row->SetAsOnly(rows.size() < 2);
}

void CostCalculatorPanel::Calculate()
{
    if (!_factsheet || !Candle_O)
        return;
    tempCandle = Candle_O->GetStats();
    if (!tempCandle)
        return;
    _factsheet->Candle = tempCandle;
    const bool oilsFull = _factsheet->IsFullPercentage(CostEntityType::W_FragranceOils);
    const bool waxFull = _factsheet->IsFullPercentage(CostEntityType::W_Wax);
    if (oilsFull && waxFull) {
        isZero = false;
        tempPrice = Calcs::CalculateCandleCost(*_factsheet);
        showResponse(ResponseMessageText, QString());
    } else {
        tempPrice = 0;
        isZero = true;
        showResponse(ResponseMessageText,
                     !oilsFull ? tr("Please allocate 100% of FO") : tr("Please allocate 100% of wax"));
    }
    tempCandle->Price = tempPrice;
    CostPerCandle.setText(NumberText::Format(tempPrice, "0.##"));
    showPriceSuggestion();
    if (detailsPanel) {
        detailsPanel->SetPanel(isZero, _factsheet->GetEntities(CostEntityType::W_Wax),
                               _factsheet->GetEntities(CostEntityType::W_FragranceOils), *tempCandle,
                               _factsheet->CostValute);
        detailsPanel->showBreakdown(*_factsheet, isZero);
    }
    sheetChanged();
}

// A cost that is not a number suggests no price at all: the dash stands
// alone, without the currency or the percent sign.
void CostCalculatorPanel::showPriceSuggestion()
{
    const QString symbol = QString::fromStdString(StringConvert::ToString(_factsheet->CostValute));
    // Before the texts, so that each is laid out once, in its final mode.
    if (const bool shaped = amountsNeedShaping(symbol); shaped != m_amountsShaped) {
        m_amountsShaped = shaped;
        emit amountsShapedChanged();
    }
    auto withUnit = [](double value, const char *format, const QString &unit) {
        const QString number = QString::fromStdString(NumberText::Format(value, format));
        return std::isnan(value) ? number : number + unit;
    };
    auto show = [&](double price, const platform::Label &priceText, const platform::Label &profitText,
                    const platform::Label &marginText) {
        const Margin margin = Margin::of(price, tempPrice);
        priceText.setText(withUnit(price, "0.##", symbol));
        profitText.setText(withUnit(margin.profit, "0.##", symbol));
        marginText.setText(withUnit(margin.share * 100, "0.#", QStringLiteral("%")));
    };
    show(m_priceSuggestion.wholesale(tempPrice), WholesalePriceText, WholesaleProfitText, WholesaleMarginText);
    show(m_priceSuggestion.retail(tempPrice), RetailPriceText, RetailProfitText, RetailMarginText);
}

// The chooser opens in build mode with the default kinds chosen and answers
// through StartBuildedReport. The menu stays open behind it.
void CostCalculatorPanel::BuildNewReport()
{
    if (!SelectCostItemsPanel)
        return;
    connect(SelectCostItemsPanel, &ItemTypeSelectPanel::StartBuildedReport, this,
            &CostCalculatorPanel::StartBuildedReport, Qt::UniqueConnection);
    SelectCostItemsPanel->SetLists(false, {}, UserConfigManager::DefaultCostFactsheet());
}

void CostCalculatorPanel::StartBuildedReport(const std::vector<CostEntityType> &entities)
{
    replaceSheet(tr("Started a new sheet"), [&] { SetPanel(std::make_shared<CostFactsheet>(entities)); });
    hideMenu();
}

void CostCalculatorPanel::NewFactsheet()
{
    hideMenu();
    replaceSheet(tr("Started a new sheet"), [this] { SetPanel(std::make_shared<CostFactsheet>()); });
}

void CostCalculatorPanel::ShowAddItemPanel()
{
    if (_factsheet && int(_factsheet->CostItems.size()) < _limit && AddItemPanel) {
        connect(AddItemPanel, &AddCostReportItemPanel::AddItem, this, &CostCalculatorPanel::AddItem,
                Qt::UniqueConnection);
        AddItemPanel->ShowPanel();
    }
}

// Only a sheet with complete shares has a recipe; the message line already
// names what is missing.
void CostCalculatorPanel::ShowReceipePage()
{
    if (!_factsheet || !receiptPage)
        return;
    if (_factsheet->IsFullPercentage(CostEntityType::W_Wax)
        && _factsheet->IsFullPercentage(CostEntityType::W_FragranceOils))
        receiptPage->SetPage(_factsheet, openSheetName());
}

// An opened sheet replaces the one on screen, as a new sheet does.
void CostCalculatorPanel::openSavedSheet(const SavedSheet &sheet)
{
    SetPanel(sheet.ToCostSheet());
}

std::function<void()> CostCalculatorPanel::keepSheet()
{
    if (!_factsheet)
        return [] {};
    return [this, kept = copyOf(*_factsheet)] { SetPanel(copyOf(*kept)); };
}
