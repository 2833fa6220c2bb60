/*
 * Declares an ad provider that is its own initialisation listener and leaves banners and
 * interstitials to two placement objects.
 */
#pragma once

#include "ads/IAdsProvider.h"
#include "platform/PlatformInfo.h"
#include "platform/adsdk/NetworkASdk.h"

#include <memory>

// The shared_ptr members work with incomplete types, so users of this class do not pull in the
// placement headers.
class NetworkABannerAdPlacement;
class NetworkAInterstitialAdPlacement;

// The ad manager's adapter for NetworkA. Made with std::make_shared: the SDK
// keeps it as its initialisation listener.
class NetworkAAdService final : public IAdsProvider,
                                public platform::adsdk::InitializationListener,
                                public std::enable_shared_from_this<NetworkAAdService> {
public:
    NetworkAAdService(platform::adsdk::NetworkASdk &sdk, platform::RuntimePlatform runtimePlatform);
    ~NetworkAAdService() override;

    void Initialize(ResultCallback onInitCb, const QString &androidGameId, const QString &iOsGameId,
                    bool isTest) override;
    void LoadAndShowBannerAd(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClosed) override;
    void HideBannerAd() override;
    void LoadAndShowInterstitialAd(ResultCallback onInterstitialAdLoaded,
                                   ClosedCallback onInterstitialAdClosed) override;

    void onInitializationComplete() override;
    void onInitializationFailed(platform::adsdk::InitializationError error, const QString &message) override;

private:
    void makePlacements();

    // Not owned: the SDK has to outlive this object and its placements, which get the same
    // reference.
    platform::adsdk::NetworkASdk &m_sdk;
    platform::RuntimePlatform m_runtimePlatform;
    // Shared ownership is required, because the placements call shared_from_this for their SDK
    // requests, and that throws when no shared_ptr owns them.
    std::shared_ptr<NetworkABannerAdPlacement> bannerAdsPlacement;
    std::shared_ptr<NetworkAInterstitialAdPlacement> interstitialAdsPlacement;
    // Replaced by each Initialize, so a late answer to an earlier call reaches the newer callback.
    ResultCallback _onInitCallback;
    QString _androidGameId;
    QString _iosGameId;
    bool _testMode = true;
};
