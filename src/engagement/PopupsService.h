#pragma once

#include "platform/SceneSingleton.h"

// Counts launches and schedules the rate-us and promotion popups.
// moc reads no template bases: it is given SceneComponent, the meta-object
// base that SceneSingleton<PopupsService> adds nothing to.
#ifdef Q_MOC_RUN
class PopupsService : public platform::SceneComponent {
#else
class PopupsService : public SceneSingleton<PopupsService> {
#endif
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PopupsService(QQuickItem *parent = nullptr);

    void EnteredApp();

signals:
    void entered();
};
