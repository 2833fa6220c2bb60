#pragma once

#include "platform/SceneComponent.h"

// Loads the persisted configuration when the scene starts, before any other
// component wakes, so every screen can read it.
class StartScript : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StartScript(QQuickItem *parent = nullptr);

    int executionOrder() const override { return -1000; }

protected:
    void awake() override;
};
