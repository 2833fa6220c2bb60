/*
 * Adapts the NetworkA SDK to the ad manager's provider interface. Initialize picks the game id for
 * the platform and registers this object as the listener; the two initialisation handlers then
 * pass the SDK's answer to the stored callback. Banner and interstitial requests go to a placement
 * object each, which reports its own results, while hiding the banner goes straight to the SDK.
 */
#include "ads/NetworkAAdService.h"

#include "ads/NetworkABannerAdPlacement.h"
#include "ads/NetworkAInterstitialAdPlacement.h"

using platform::RuntimePlatform;

// Placements exist from the start, so a request that comes before the first
// initialisation reaches the SDK instead of nothing.
NetworkAAdService::NetworkAAdService(platform::adsdk::NetworkASdk &sdk, RuntimePlatform runtimePlatform)
    : m_sdk(sdk)
    , m_runtimePlatform(runtimePlatform)
{
    makePlacements();
}

NetworkAAdService::~NetworkAAdService() = default;

void NetworkAAdService::makePlacements()
{
    bannerAdsPlacement = std::make_shared<NetworkABannerAdPlacement>(m_sdk);
    interstitialAdsPlacement = std::make_shared<NetworkAInterstitialAdPlacement>(m_sdk);
}

void NetworkAAdService::Initialize(ResultCallback onInitCb, const QString &androidGameId, const QString &iOsGameId,
                                   bool isTest)
{
    // New placements start without the callbacks and the loaded state of the old ones. An old
    // placement lives on for as long as the SDK still holds a callback or listener pointer to it.
    makePlacements();
    _onInitCallback = std::move(onInitCb);
    _androidGameId = androidGameId;
    _iosGameId = iOsGameId;
    _testMode = isTest;
    QString gameId;
    switch (m_runtimePlatform) {
    case RuntimePlatform::Android:
    case RuntimePlatform::Development:
        gameId = _androidGameId;
        break;
    case RuntimePlatform::IPhone:
        gameId = _iosGameId;
        break;
    default:
        return; // nothing starts, and no result ever comes
    }
    // Needs an owning shared_ptr to exist already, so this step could not run from the
    // constructor.
    m_sdk.initialize(gameId, _testMode, shared_from_this());
}

void NetworkAAdService::LoadAndShowBannerAd(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClosed)
{
    bannerAdsPlacement->LoadAndShow(std::move(onBannerAdLoaded), std::move(onBannerAdClosed));
}

void NetworkAAdService::HideBannerAd()
{
    m_sdk.hideBanner(true);
}

void NetworkAAdService::LoadAndShowInterstitialAd(ResultCallback onInterstitialAdLoaded,
                                                  ClosedCallback onInterstitialAdClosed)
{
    interstitialAdsPlacement->LoadAndShowInterstitialAd(std::move(onInterstitialAdLoaded),
                                                        std::move(onInterstitialAdClosed));
}

void NetworkAAdService::onInitializationComplete()
{
    // The caller may pass an empty callback; the result is then dropped.
    if (_onInitCallback)
        _onInitCallback(Provider::NetworkA, true, QStringLiteral("Success"));
}

void NetworkAAdService::onInitializationFailed(platform::adsdk::InitializationError, const QString &message)
{
    if (_onInitCallback)
        _onInitCallback(Provider::NetworkA, false, message);
}
