/*
 * Declares a banner that loads when needed, shows itself and answers through the ad manager's
 * callbacks.
 */
#pragma once

#include "ads/Provider.h"

#include <memory>

namespace platform::adsdk {
// Enough for the reference member below, which does not own the SDK.
class NetworkASdk;
}

// The NetworkA banner of the ad manager, at the top centre of the screen.
class NetworkABannerAdPlacement final : public std::enable_shared_from_this<NetworkABannerAdPlacement> {
public:
    explicit NetworkABannerAdPlacement(platform::adsdk::NetworkASdk &sdk);

    void LoadAndShow(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClose);
    void LoadBanner();
    void StopAds();

private:
    void OnBannerLoaded();
    void OnBannerError(const QString &message);
    void ShowBannerAd();
    void OnBannerClicked() {}
    void OnBannerShown();
    void OnBannerHidden();

    platform::adsdk::NetworkASdk &m_sdk;
    QString _androidAdUnitId = QStringLiteral("Banner_Android");
    QString _iosAdUnitId = QStringLiteral("Banner_iOS");
    // Both are replaced by each LoadAndShow: an event from an earlier request reaches the latest
    // callbacks.
    ResultCallback _onBannerAdLoaded;
    ClosedCallback _onBannerAdClose;
};
