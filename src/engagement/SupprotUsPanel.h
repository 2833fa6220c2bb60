#pragma once

#include "platform/SceneComponent.h"

class SupprotUsPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SupprotUsPanel(QQuickItem *parent = nullptr);

    Q_INVOKABLE void SetPanel();
    Q_INVOKABLE void ClosePanel();
};
