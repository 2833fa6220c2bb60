#pragma once

#include "platform/SceneSingleton.h"

// Serves banner and interstitial ads from two networks with failover.
class AdManager : public SceneSingleton<AdManager> {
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
