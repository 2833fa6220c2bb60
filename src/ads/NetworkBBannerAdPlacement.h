#pragma once

#include "ads/Provider.h"
#include "platform/adsdk/NetworkBSdk.h"

#include <memory>

// The NetworkB banner of the ad manager: a new banner view at the top of the
// screen for every request. Its result comes with the view's opening event.
class NetworkBBannerAdPlacement final : public std::enable_shared_from_this<NetworkBBannerAdPlacement> {
public:
    explicit NetworkBBannerAdPlacement(platform::adsdk::NetworkBSdk &sdk);

    void LoadAndShow(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClose);
    // Throws AdsProviderError before any banner was requested.
    void StopAds();

private:
    void RequestBanner();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const platform::adsdk::LoadAdError &error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication() {}

    platform::adsdk::NetworkBSdk &m_sdk;
    QString _androidAdUnitId = QStringLiteral("pub-4815162342100000/2001");
    QString _iosAdUnitId = QStringLiteral("Banner_iOS");
    ResultCallback _onBannerAdLoaded;
    ClosedCallback _onBannerAdClose;
    std::shared_ptr<platform::adsdk::BannerView> bannerView;
};
