#pragma once

#include "platform/SceneComponent.h"

// Wax and fragrance oil for a batch of candles.
class WeightCalculatorPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WeightCalculatorPanel(QQuickItem *parent = nullptr);

    Q_INVOKABLE void SetPanel(bool active);
};
