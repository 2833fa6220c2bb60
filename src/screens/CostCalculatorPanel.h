#pragma once

#include "platform/SceneComponent.h"

#include <memory>

class CostFactsheet;

// The cost of one candle from a sheet of items.
class CostCalculatorPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CostCalculatorPanel(QQuickItem *parent = nullptr);

    // Null keeps the current sheet, or makes a new one.
    void SetPanel(std::shared_ptr<CostFactsheet> factsheet);
    Q_INVOKABLE void ClosePanel();
};
