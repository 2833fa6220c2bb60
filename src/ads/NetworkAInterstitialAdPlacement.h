/*
 * Declares one object that listens to both loading and showing and turns those events into the ad
 * manager's two callbacks.
 */
#pragma once

#include "ads/Provider.h"
#include "platform/adsdk/NetworkASdk.h"

#include <memory>

// The NetworkA interstitial of the ad manager. Once one has loaded, every
// later request shows it again without a new load.
class NetworkAInterstitialAdPlacement final : public platform::adsdk::LoadListener,
                                              public platform::adsdk::ShowListener,
                                              public std::enable_shared_from_this<NetworkAInterstitialAdPlacement> {
public:
    explicit NetworkAInterstitialAdPlacement(platform::adsdk::NetworkASdk &sdk);

    void LoadAndShowInterstitialAd(ResultCallback onLoadAdCallback, ClosedCallback onInterstitialAdClose);
    // Does not check the loaded flag itself: the request method tests it first, and onAdLoaded has
    // just set it.
    void ShowAd();

    void onAdLoaded(const QString &placementId) override;
    void onAdFailedToLoad(const QString &placementId, platform::adsdk::LoadError error,
                          const QString &message) override;
    void onShowStart(const QString &placementId) override;
    void onShowClick(const QString &) override {}
    // The completion state is not looked at: whatever it says, the close callback runs.
    void onShowComplete(const QString &placementId, platform::adsdk::ShowCompletionState state) override;
    void onShowFailure(const QString &placementId, platform::adsdk::ShowError error, const QString &message) override;

private:
    void report(bool success, const QString &reason) const;

    platform::adsdk::NetworkASdk &m_sdk;
    QString _adUnitId = QStringLiteral("Interstitial_Android");
    ResultCallback _onLoadAdCallback;
    ClosedCallback _onInterstitialAdClose;
    // Belongs to this object and not to the SDK, so the new placement that
    // NetworkAAdService::Initialize makes begins with a load again.
    bool _isAddLoaded = false;
};
