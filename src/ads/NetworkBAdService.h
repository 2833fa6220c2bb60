#pragma once

#include "ads/IAdsProvider.h"
#include "platform/adsdk/NetworkBSdk.h"

#include <memory>

class NetworkBBannerAdPlacement;
class NetworkBInterstitialAdPlacement;

// The ad manager's adapter for NetworkB. Made with std::make_shared: the SDK
// keeps it until its initialisation has finished. One result per adapter of
// the SDK's status report.
class NetworkBAdService final : public IAdsProvider, public std::enable_shared_from_this<NetworkBAdService> {
public:
    explicit NetworkBAdService(platform::adsdk::NetworkBSdk &sdk);
    ~NetworkBAdService() override;

    void Initialize(ResultCallback onInitCb, const QString &androidGameId, const QString &iOsGameId,
                    bool isTest) override;
    void LoadAndShowBannerAd(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClosed) override;
    void HideBannerAd() override;
    void LoadAndShowInterstitialAd(ResultCallback onInterstitialAdLoaded,
                                   ClosedCallback onInterstitialAdClosed) override;

private:
    void makePlacements();
    void onInitializationFinish(const platform::adsdk::InitializationStatus &status);

    platform::adsdk::NetworkBSdk &m_sdk;
    std::shared_ptr<NetworkBBannerAdPlacement> bannerAdsPlacement;
    std::shared_ptr<NetworkBInterstitialAdPlacement> interstitialAdsPlacement;
    ResultCallback _onInitCallback;
    QString _androidGameId;
    QString _iosGameId;
    bool _testMode = true;
};
