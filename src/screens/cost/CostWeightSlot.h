#pragma once

#include "screens/cost/CostItemSlot.h"
#include "screens/rows/WeightInputs.h"

// A wax or fragrance-oil row: what an amount of the material cost and which
// share of its kind it takes; shows the price per unit of weight.
class CostWeightSlot : public CostItemSlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *labelWeightValuteText READ get_labelWeightValuteText WRITE set_labelWeightValuteText)
    Q_PROPERTY(QQuickItem *infoPriceText READ get_infoPriceText WRITE set_infoPriceText)
    Q_PROPERTY(QQuickItem *infoWeightText READ get_infoWeightText WRITE set_infoWeightText)
    Q_PROPERTY(QQuickItem *infoPercentageText READ get_infoPercentageText WRITE set_infoPercentageText)
    Q_PROPERTY(QQuickItem *infoWeightValuteText READ get_infoWeightValuteText WRITE set_infoWeightValuteText)
    Q_PROPERTY(QQuickItem *infoCostValuteText READ get_infoCostValuteText WRITE set_infoCostValuteText)
    Q_PROPERTY(QQuickItem *configWeightValuteText READ get_configWeightValuteText WRITE set_configWeightValuteText)
    Q_PROPERTY(QQuickItem *configWeightValute_O READ get_configWeightValute_O WRITE set_configWeightValute_O)
    // The look of the share input: locked while the row is the only one of its kind.
    Q_PROPERTY(bool percentageEditable READ isPercentageEditable NOTIFY percentageEditableChanged)
    CANDLE_WIDGET(Label, LabelWeightValuteText, labelWeightValuteText)
    CANDLE_WIDGET(TextInput, InfoPriceText, infoPriceText)
    CANDLE_WIDGET(TextInput, InfoWeightText, infoWeightText)
    CANDLE_WIDGET(TextInput, InfoPercentageText, infoPercentageText)
    CANDLE_WIDGET(Label, InfoWeightValuteText, infoWeightValuteText)
    CANDLE_WIDGET(Label, InfoCostValuteText, infoCostValuteText)
    CANDLE_WIDGET(Label, ConfigWeightValuteText, configWeightValuteText)
    CANDLE_WIDGET(ScreenObject, ConfigWeightValute_O, configWeightValute_O)

public:
    explicit CostWeightSlot(QQuickItem *parent = nullptr);

    // A lone row of its kind holds 100 % and its share cannot be edited.
    void SetAsOnly(bool isOnly) override;

    Q_INVOKABLE void OnInputValueChanged();
    Q_INVOKABLE void Calculate_BTN();
    Q_INVOKABLE void ChangeWeightEditValue();
    Q_INVOKABLE void ChangeWeightLabelValue();

    const std::shared_ptr<CostItem> &item() const override { return _weightEntity; }
    bool isPercentageEditable() const { return m_percentageEditable; }

signals:
    void percentageEditableChanged();

protected:
    void setEntity(std::shared_ptr<CostItem> item) override { _weightEntity = std::move(item); }
    // A refill keeps the share input's text.
    void fill(bool refill) override;
    void fillInputs() override;

private:
    void setLabelUI(const CostItem &item);
    void setInfoUI(const CostItem &item, bool withPercentage);
    void setWeightValutes();
    void setCostValutes();
    void getInputs();
    void UpdateEntity();
    // Writes an input without the write being read back as an edit.
    void writeQuietly(const platform::TextInput &input, const std::string &text);
    void showShare(double percentage);

    std::shared_ptr<CostItem> _weightEntity;
    const WeightInputs m_inputs{InfoPriceText, InfoWeightText, InfoPercentageText, InfoWeightValuteText,
                                LabelWeightValuteText};
    bool m_percentageEditable = true;
    // The share its input shows, or is to show once it is made: a refill
    // keeps it while the fresh item starts at 0.
    double m_shownShare = 0;
    double tempPrice = 0;
    double tempWeight = 0;
    double tempPercentage = 0;
};
