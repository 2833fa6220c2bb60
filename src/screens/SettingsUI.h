#pragma once

#include "platform/SceneComponent.h"

// Weight unit, currency, labour rate and default cost items.
class SettingsUI : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SettingsUI(QQuickItem *parent = nullptr);

    Q_INVOKABLE void SetPanel(bool active);
};
