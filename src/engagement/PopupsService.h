#pragma once

#include "platform/SceneSingleton.h"

// Counts launches and schedules the rate-us and promotion popups.
class PopupsService : public SceneSingleton<PopupsService> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PopupsService(QQuickItem *parent = nullptr);

    void EnteredApp();

signals:
    void entered();
};
