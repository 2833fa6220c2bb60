#pragma once

#include "platform/SceneSingleton.h"

// Serves banner and interstitial ads from two networks with failover.
// moc reads no template bases: it is given SceneComponent, the meta-object
// base that SceneSingleton<AdManager> adds nothing to.
#ifdef Q_MOC_RUN
class AdManager : public platform::SceneComponent {
#else
class AdManager : public SceneSingleton<AdManager> {
#endif
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AdManager(QQuickItem *parent = nullptr);

    void Initialize();
    void ShowInterstitialAd();

signals:
    // Emitted on every interstitial request, before the gates decide.
    void interstitialRequested();
    void initializeRequested();
};
