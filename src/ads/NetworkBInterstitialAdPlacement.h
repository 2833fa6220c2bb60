/*
 * Declares a placement that loads and shows an interstitial in one call and answers through two
 * stored callbacks. It shares ownership of the current interstitial, whose events refer back to it
 * only weakly.
 */
#pragma once

#include "ads/Provider.h"
#include "platform/adsdk/NetworkBSdk.h"

#include <memory>

// The NetworkB interstitial of the ad manager: a new interstitial object for
// every request unless the current one is loaded.
class NetworkBInterstitialAdPlacement final : public std::enable_shared_from_this<NetworkBInterstitialAdPlacement> {
public:
    // The object must be owned by a shared_ptr; otherwise weak_from_this() is empty and no wired
    // event reaches a handler.
    explicit NetworkBInterstitialAdPlacement(platform::adsdk::NetworkBSdk &sdk);

    void LoadAndShowInterstitialAd(ResultCallback onLoadAdCallback, ClosedCallback onInterstitialAdClose);
    void ShowAd();

private:
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const platform::adsdk::LoadAdError &error);
    void HandleOnAdOpening();
    void HandleOnAdFailedToShow(const platform::adsdk::AdError &error);
    void HandleOnAdClosed();
    void report(bool success, const QString &reason) const;

    // Kept by reference, so the SDK object must outlive the placement.
    platform::adsdk::NetworkBSdk &m_sdk;
    std::shared_ptr<platform::adsdk::InterstitialAd> interstitial;
    QString _androidAdUnitId = QStringLiteral("pub-4815162342100000/2002");
    QString _iosAdUnitId;
    // Replaced by each request; while empty, results are dropped.
    ResultCallback _onLoadAdCallback;
    ClosedCallback _onInterstitialAdClose;
    bool _isAddLoaded = false;
};
