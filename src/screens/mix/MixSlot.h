#pragma once

#include "core/CostItem.h"
#include "platform/Widgets.h"
#include "screens/rows/FoldingItemRow.h"
#include "screens/rows/WeightInputs.h"

#include <QString>

#include <memory>

// One ingredient of a blend: its name, its share and the weight it takes in
// the batch on the face; the price paid for an amount bought in the fold-out.
// Every edit is written into the item and reported.
class MixSlot : public FoldingItemRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *labelWeightValue READ get_labelWeightValue WRITE set_labelWeightValue)
    Q_PROPERTY(QQuickItem *labelPercentageValue READ get_labelPercentageValue WRITE set_labelPercentageValue)
    Q_PROPERTY(QQuickItem *labelWeightValuteText READ get_labelWeightValuteText WRITE set_labelWeightValuteText)
    Q_PROPERTY(QQuickItem *infoPriceText READ get_infoPriceText WRITE set_infoPriceText)
    Q_PROPERTY(QQuickItem *infoWeightText READ get_infoWeightText WRITE set_infoWeightText)
    Q_PROPERTY(QQuickItem *infoWeightValuteText READ get_infoWeightValuteText WRITE set_infoWeightValuteText)
    Q_PROPERTY(QQuickItem *infoCostValuteText READ get_infoCostValuteText WRITE set_infoCostValuteText)
    // The look: the icon of the ingredient's kind.
    Q_PROPERTY(QString kindIcon READ kindIcon NOTIFY itemBound)
    CANDLE_WIDGET(Label, LabelWeightValue, labelWeightValue)
    CANDLE_WIDGET(TextInput, LabelPercentageValue, labelPercentageValue)
    CANDLE_WIDGET(Label, LabelWeightValuteText, labelWeightValuteText)
    CANDLE_WIDGET(TextInput, InfoPriceText, infoPriceText)
    CANDLE_WIDGET(TextInput, InfoWeightText, infoWeightText)
    CANDLE_WIDGET(Label, InfoWeightValuteText, infoWeightValuteText)
    CANDLE_WIDGET(Label, InfoCostValuteText, infoCostValuteText)

public:
    explicit MixSlot(QQuickItem *parent = nullptr);

    Q_INVOKABLE void OnInputValueChanged();
    Q_INVOKABLE void Calculate_BTN();
    Q_INVOKABLE void ChangeWeightEditValue();
    Q_INVOKABLE void ChangeWeightLabelValue();
    // Writes the item's weight in the blend, the one text of the row that the
    // blend's calculation changes.
    void ShowWeightInMix();

    const std::shared_ptr<CostItem> &item() const override { return _weightEntity; }
    QString kindIcon() const;

protected:
    void setEntity(std::shared_ptr<CostItem> item) override { _weightEntity = std::move(item); }
    // A refill keeps an input's text while it reads as the item's value.
    void fill(bool refill) override;
    void fillInputs() override;

private:
    void setLabelUI(const CostItem &item);
    void setInfoUI(const CostItem &item, bool keepMatching);
    void setWeightValutes();
    void setCostValutes(bool keepMatching);
    bool validateInput();
    void UpdateEntity();

    std::shared_ptr<CostItem> _weightEntity;
    const WeightInputs m_inputs{InfoPriceText, InfoWeightText, LabelPercentageValue, InfoWeightValuteText,
                                LabelWeightValuteText};
    double tempPrice = 0;
    double tempWeight = 0;
    double tempPercentage = 0;
};
