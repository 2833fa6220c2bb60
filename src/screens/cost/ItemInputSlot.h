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
    // The view shows the layout's inputs, or nothing for Hidden.
    Q_PROPERTY(LayoutType layoutType READ layoutType NOTIFY layoutTypeChanged)
    CANDLE_WIDGET(Label, LabelText, labelText)
    CANDLE_WIDGET(TextInput, ValueInput, valueInput)
    CANDLE_WIDGET(TextInput, HoursInput, hoursInput)
    CANDLE_WIDGET(TextInput, MinutesInput, minutesInput)
    CANDLE_WIDGET(TextInput, CandleCountInput, candleCountInput)
    CANDLE_WIDGET(Label, CurrencySymbolText, currencySymbolText)

public:
    // CostItemInputLayout as the view sees it.
    enum class LayoutType : qint32 {
        Price = qint32(CostItemInputLayout::Price),
        PricePerHour = qint32(CostItemInputLayout::PricePerHour),
        Count = qint32(CostItemInputLayout::Count),
        Time = qint32(CostItemInputLayout::Time),
        Hidden = qint32(CostItemInputLayout::Hidden),
    };
    Q_ENUM(LayoutType)

    explicit ItemInputSlot(QQuickItem *parent = nullptr);

    // For Time, value1 is "<hours> <minutes>" and value2 the candle count.
    void SetSlot(CostItemInputLayout layoutType, const QString &labelText, const std::string &value1,
                 const std::string &value2, const std::string &currencySymbolText);
    // The typed value; for Time the total minutes, with hours clamped to 0..99
    // and minutes to 0..59 and the clamped values written back.
    double GetValue();
    double GetCandlesValue() const;

    LayoutType layoutType() const { return LayoutType(_layoutType); }

signals:
    void layoutTypeChanged();

private:
    void clean();
    // The input parsed and held to 0..max; a value outside is written back clamped.
    static double clampedInput(const platform::TextInput &input, int max);

    CostItemInputLayout _layoutType = CostItemInputLayout::Price;
};
