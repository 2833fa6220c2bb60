#pragma once

#include "platform/SceneComponent.h"

// The quick unit converter overlay.
class GeneralCalcsPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GeneralCalcsPanel(QQuickItem *parent = nullptr);

    Q_INVOKABLE void ShowPanel();
    Q_INVOKABLE void Close_Button();
};
