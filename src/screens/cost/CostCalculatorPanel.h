#pragma once

#include "core/CandleEntity.h"
#include "core/CostEntityType.h"
#include "core/CostFactsheet.h"
#include "platform/Widgets.h"
#include "screens/chooser/ItemTypeSelectPanel.h"
#include "screens/cost/AddCostReportItemPanel.h"
#include "screens/cost/CostPageCandleSlot.h"
#include "screens/cost/DetailsCostReportPanel.h"
#include "screens/pricing/PriceSuggestion.h"
#include "screens/recipe/ReceiptGeneratorPage.h"
#include "screens/rows/ListScreen.h"

#include <QQmlComponent>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The cost of one candle from a sheet of items. PairsPanels holds the row of
// the sheet's k-th item at position k; rows come from two pools of 20. The
// menu, explanation, saved sheets, message line and the row operations
// (MoveItem, DeleteItem, UpdateItem) are the list screens' own (ListScreen).
class CostCalculatorPanel : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CostPageCandleSlot *candle_O MEMBER Candle_O)
    Q_PROPERTY(QQuickItem *costPerCandle READ get_costPerCandle WRITE set_costPerCandle)
    Q_PROPERTY(
        QQuickItem *pricePerCandleValuteText READ get_pricePerCandleValuteText WRITE set_pricePerCandleValuteText)
    // The suggested wholesale and retail prices of one candle.
    Q_PROPERTY(QQuickItem *wholesalePriceText READ get_wholesalePriceText WRITE set_wholesalePriceText)
    Q_PROPERTY(QQuickItem *retailPriceText READ get_retailPriceText WRITE set_retailPriceText)
    // What each suggested price leaves over the cost per candle, and its share of the price.
    Q_PROPERTY(QQuickItem *wholesaleProfitText READ get_wholesaleProfitText WRITE set_wholesaleProfitText)
    Q_PROPERTY(QQuickItem *wholesaleMarginText READ get_wholesaleMarginText WRITE set_wholesaleMarginText)
    Q_PROPERTY(QQuickItem *retailProfitText READ get_retailProfitText WRITE set_retailProfitText)
    Q_PROPERTY(QQuickItem *retailMarginText READ get_retailMarginText WRITE set_retailMarginText)
    // The look: the suggested prices' amounts go through the text shaper
    // (their currency's symbol has letters).
    Q_PROPERTY(bool amountsShaped READ areAmountsShaped NOTIFY amountsShapedChanged)
    Q_PROPERTY(QQmlComponent *weightSlotTemplate MEMBER WeightSlotTemplate)
    Q_PROPERTY(QQmlComponent *quantitySlotTemplate MEMBER QuantitySlotTemplate)
    Q_PROPERTY(AddCostReportItemPanel *addItemPanel MEMBER AddItemPanel)
    Q_PROPERTY(DetailsCostReportPanel *detailsPanel MEMBER detailsPanel)
    Q_PROPERTY(QQuickItem *responseMessageText READ get_responseMessageText WRITE set_responseMessageText)
    Q_PROPERTY(ItemTypeSelectPanel *selectCostItemsPanel MEMBER SelectCostItemsPanel)
    Q_PROPERTY(ReceiptGeneratorPage *receiptPage MEMBER receiptPage)
    CANDLE_WIDGET(Label, CostPerCandle, costPerCandle)
    CANDLE_WIDGET(Label, PricePerCandleValuteText, pricePerCandleValuteText)
    CANDLE_WIDGET(Label, WholesalePriceText, wholesalePriceText)
    CANDLE_WIDGET(Label, RetailPriceText, retailPriceText)
    CANDLE_WIDGET(Label, WholesaleProfitText, wholesaleProfitText)
    CANDLE_WIDGET(Label, WholesaleMarginText, wholesaleMarginText)
    CANDLE_WIDGET(Label, RetailProfitText, retailProfitText)
    CANDLE_WIDGET(Label, RetailMarginText, retailMarginText)
    CANDLE_WIDGET(Label, ResponseMessageText, responseMessageText)

public:
    explicit CostCalculatorPanel(QQuickItem *parent = nullptr);

    CostPageCandleSlot *Candle_O = nullptr;
    QQmlComponent *WeightSlotTemplate = nullptr;
    QQmlComponent *QuantitySlotTemplate = nullptr;
    AddCostReportItemPanel *AddItemPanel = nullptr;
    DetailsCostReportPanel *detailsPanel = nullptr;
    // The scene's one kind chooser, shared with the settings screen.
    ItemTypeSelectPanel *SelectCostItemsPanel = nullptr;
    ReceiptGeneratorPage *receiptPage = nullptr;

    // Null keeps the current sheet, or makes a new one.
    void SetPanel(std::shared_ptr<CostFactsheet> costFactsheet);

    void Calculate() override;
    void AddItem(CostEntityType type);
    void StartBuildedReport(const std::vector<CostEntityType> &entities);

    Q_INVOKABLE void BuildNewReport();
    Q_INVOKABLE void NewFactsheet();
    Q_INVOKABLE void ShowAddItemPanel();
    Q_INVOKABLE void ShowReceipePage();

    const std::shared_ptr<CostFactsheet> &factsheet() const { return _factsheet; }
    double lastPrice() const { return tempPrice; }
    bool areAmountsShaped() const { return m_amountsShaped; }
    bool lastRefused() const { return isZero; }

signals:
    void amountsShapedChanged();

protected:
    CostItemList *sheetItems() override { return _factsheet ? &_factsheet->CostItems : nullptr; }
    CostValuteEnum sheetCurrency() const override { return _factsheet->CostValute; }
    std::vector<CostRowList::RowKind> rowKinds() const override;
    std::optional<SavedSheet> snapshot() const override { return snapshotOf(_factsheet); }
    void openSavedSheet(const SavedSheet &sheet) override;
    std::function<void()> keepSheet() override;
    // A lone wax or fragrance-oil row holds 100 %. A cleared share is 0: the
    // kind's rows show and hold their shares again, instead of showing a share
    // the sheet lost.
    void kindRowsChanged(CostEntityType type) override { checkPercentage(type); }
    void closeDialogs() override;

private:
    void setCandle(const std::shared_ptr<CandleEntity> &candle);
    void checkPercentage(CostEntityType wType);
    void showPriceSuggestion();

    std::shared_ptr<CostFactsheet> _factsheet;
    const QString slotItemWeightString = QStringLiteral("CostItemWeight");
    const QString slotItemQuantityString = QStringLiteral("CostItemQuantity");
    std::shared_ptr<CandleEntity> tempCandle;
    double tempPrice = 0;
    bool isZero = true;
    // Read each time the screen is shown: the multipliers change in settings.
    PriceSuggestion m_priceSuggestion;
    bool m_amountsShaped = true;
};
