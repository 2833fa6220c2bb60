#pragma once

#include "platform/DebugPanel.h"
#include "platform/SceneComponent.h"
#include "platform/adsdk/NetworkASdk.h"

#include <QDateTime>
#include <QPointer>

#include <memory>

template <class Target>
class InterstitialRelay;

// The stand-alone NetworkA interstitial: loaded once, shown on request at
// most every 120 seconds, with its own daily count of shown interstitials.
class BasicAdPlanement : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double SecondsBetweenAds = 120;

    explicit BasicAdPlanement(QQuickItem *parent = nullptr);
    ~BasicAdPlanement() override;

    Q_INVOKABLE void Init();
    Q_INVOKABLE bool isReadyForAdd();
    Q_INVOKABLE void LoadAd();
    Q_INVOKABLE void ShowAd();
    Q_INVOKABLE void StopAds();
    Q_INVOKABLE void StartAdTest();

    // The SDK's load and show notifications.
    void onAdLoaded(const QString &placementId);
    void onAdFailedToLoad(const QString &placementId, platform::adsdk::LoadError error, const QString &message);
    void onShowStart(const QString &placementId);
    void onShowClick(const QString &) {}
    void onShowComplete(const QString &, platform::adsdk::ShowCompletionState) {}
    void onShowFailure(const QString &placementId, platform::adsdk::ShowError error, const QString &message);

private:
    void setAdsCounter();
    void getAdsCount();
    void log(const QString &line);

    static constexpr int maxAds = 24; // the daily limit of StartAdTest
    QString _adUnitId = QStringLiteral("Interstitial_Android");
    QDateTime _timeLastAdPlayed;
    bool _initialized = false;
    bool _isAddLoaded = false;
    QPointer<DebugPanel> debugPanel;
    int _day = 0;
    int _adsWatched = 0;
    std::shared_ptr<InterstitialRelay<BasicAdPlanement>> m_listener;
};
