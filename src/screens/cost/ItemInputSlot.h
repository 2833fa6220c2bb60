#pragma once

#include "core/CostEntityType.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

#include <string>

// One captioned input group of a quantity row: a single value, or hours,
// minutes and candles, or nothing. Optional inputs may be absent.
class ItemInputSlot : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *labelText READ get_labelText WRITE set_labelText)
    Q_PROPERTY(QQuickItem *valueInput READ get_valueInput WRITE set_valueInput)
    Q_PROPERTY(QQuickItem *hoursInput READ get_hoursInput WRITE set_hoursInput)
    Q_PROPERTY(QQuickItem *minutesInput READ get_minutesInput WRITE set_minutesInput)
    Q_PROPERTY(QQuickItem *candleCountInput READ get_candleCountInput WRITE set_candleCountInput)
    Q_PROPERTY(QQuickItem *currencySymbolText READ get_currencySymbolText WRITE set_currencySymbolText)
    Q_PROPERTY(QQuickItem *simpleLayout READ get_simpleLayout WRITE set_simpleLayout)
    Q_PROPERTY(QQuickItem *timeLayout READ get_timeLayout WRITE set_timeLayout)
    // The view sizes itself by the layout.
    Q_PROPERTY(int layoutType READ layoutType NOTIFY layoutTypeChanged)
    CANDLE_WIDGET(Label, LabelText, labelText)
    CANDLE_WIDGET(TextInput, ValueInput, valueInput)
    CANDLE_WIDGET(TextInput, HoursInput, hoursInput)
    CANDLE_WIDGET(TextInput, MinutesInput, minutesInput)
    CANDLE_WIDGET(TextInput, CandleCountInput, candleCountInput)
    CANDLE_WIDGET(Label, CurrencySymbolText, currencySymbolText)
    CANDLE_WIDGET(ScreenObject, SimpleLayout, simpleLayout)
    CANDLE_WIDGET(ScreenObject, TimeLayout, timeLayout)

public:
    explicit ItemInputSlot(QQuickItem *parent = nullptr);

    // For Time, value1 is "<hours> <minutes>" and value2 the candle count.
    void SetSlot(CostItemInputLayout layoutType, const std::string &labelText, const std::string &value1,
                 const std::string &value2, const std::string &currencySymbolText);
    // The typed value; for Time the total minutes, with hours clamped to 0..99
    // and minutes to 0..59 and the clamped values written back.
    double GetValue();
    double GetCandlesValue() const;

    CostItemInputLayout layout() const { return _layoutType; }
    int layoutType() const { return int(_layoutType); }

signals:
    void layoutTypeChanged();

private:
    void clean();
    void hide();
    void cleanAndHide();
    // The input parsed and held to 0..max; a value outside is written back clamped.
    static double clampedInput(const platform::TextInput &input, int max);

    CostItemInputLayout _layoutType = CostItemInputLayout::Price;
};
