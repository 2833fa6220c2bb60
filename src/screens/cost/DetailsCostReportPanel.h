#pragma once

#include "core/CandleEntity.h"
#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

// What the wax and the fragrance oils add to the cost of one candle.
class DetailsCostReportPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *vaxValueText READ get_vaxValueText WRITE set_vaxValueText)
    Q_PROPERTY(QQuickItem *vaxCurrencyText READ get_vaxCurrencyText WRITE set_vaxCurrencyText)
    Q_PROPERTY(QQuickItem *oilValueText READ get_oilValueText WRITE set_oilValueText)
    Q_PROPERTY(QQuickItem *oilCurrencyText READ get_oilCurrencyText WRITE set_oilCurrencyText)
    CANDLE_WIDGET(Label, VaxValueText, vaxValueText)
    CANDLE_WIDGET(Label, VaxCurrencyText, vaxCurrencyText)
    CANDLE_WIDGET(Label, OilValueText, oilValueText)
    CANDLE_WIDGET(Label, OilCurrencyText, oilCurrencyText)

public:
    explicit DetailsCostReportPanel(QQuickItem *parent = nullptr);

    // isZero: the calculation was refused, both shares show 0.
    void SetPanel(bool isZero, const CostItemList &waxItem, const CostItemList &oilItem, const CandleEntity &candle,
                  CostValuteEnum costType);
    Q_INVOKABLE void Close();

    double vaxValue = 0;
    double oilValue = 0;
};
