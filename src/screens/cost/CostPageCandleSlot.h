#pragma once

#include "core/CandleEntity.h"
#include "core/CostValuteEnum.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

#include <memory>

// The candle being costed: its net weight, the weight's unit and the
// fragrance load. Every change asks for a recalculation through Calculate.
class CostPageCandleSlot : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *nameText READ get_nameText WRITE set_nameText)
    Q_PROPERTY(QQuickItem *weightText READ get_weightText WRITE set_weightText)
    Q_PROPERTY(QQuickItem *weightValuteText READ get_weightValuteText WRITE set_weightValuteText)
    Q_PROPERTY(QQuickItem *oilsPercentageText READ get_oilsPercentageText WRITE set_oilsPercentageText)
    CANDLE_WIDGET(TextInput, NameText, nameText)
    CANDLE_WIDGET(TextInput, WeightText, weightText)
    CANDLE_WIDGET(Label, WeightValuteText, weightValuteText)
    CANDLE_WIDGET(TextInput, OilsPercentageText, oilsPercentageText)

public:
    explicit CostPageCandleSlot(QQuickItem *parent = nullptr);

    void SetSlot(std::shared_ptr<CandleEntity> candleEntity, CostValuteEnum valute);
    // The candle with the typed weight and load; null before SetSlot.
    std::shared_ptr<CandleEntity> GetStats();

    Q_INVOKABLE void ChangeWeightEditValue();
    Q_INVOKABLE void OnInputChange();

signals:
    // The candle changed: whoever shows it recalculates.
    void Calculate();

private:
    void setEntityUI();
    bool validateInput();
    // Writes an input without the write starting a calculation.
    void writeQuietly(const platform::TextInput &input, const std::string &text);

    std::shared_ptr<CandleEntity> _candleEntity;
    CostValuteEnum _costValute = CostValuteEnum::Euro;
    double tempWeight = 0;
    double tempOildPercentage = 0;
    bool m_writing = false;
};
