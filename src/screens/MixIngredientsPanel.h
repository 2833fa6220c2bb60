#pragma once

#include "platform/SceneComponent.h"

#include <memory>

class MixFactsheet;

// The price of a blend of fragrance oils or waxes.
class MixIngredientsPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MixIngredientsPanel(QQuickItem *parent = nullptr);

    // Null keeps the current mix sheet, or makes a new one.
    void SetPanel(std::shared_ptr<MixFactsheet> factsheet);
    Q_INVOKABLE void ClosePanel();
};
