/*
 * Adapts the NetworkB SDK to the ad manager's provider interface. Initialize makes new placements,
 * keeps the callback and starts the SDK, whose status report arrives in onInitializationFinish.
 * Banner and interstitial requests, and hiding the banner, go to the placement objects, which
 * report their own results.
 */
#include "ads/NetworkBAdService.h"

#include "ads/NetworkBBannerAdPlacement.h"
#include "ads/NetworkBInterstitialAdPlacement.h"

using namespace platform::adsdk;

// Placements exist from the start, so a request that comes before the first
// initialisation reaches the SDK instead of nothing.
NetworkBAdService::NetworkBAdService(NetworkBSdk &sdk)
    : m_sdk(sdk)
{
    makePlacements();
}

NetworkBAdService::~NetworkBAdService() = default;

void NetworkBAdService::makePlacements()
{
    bannerAdsPlacement = std::make_shared<NetworkBBannerAdPlacement>(m_sdk);
    interstitialAdsPlacement = std::make_shared<NetworkBInterstitialAdPlacement>(m_sdk);
}

// The ids and the test flag are kept; this network starts without them.
void NetworkBAdService::Initialize(ResultCallback onInitCb, const QString &androidGameId, const QString &iOsGameId,
                                   bool isTest)
{
    // Lets go of the old placements with their callbacks and banner view, so HideBannerAd throws
    // again until the next banner request.
    makePlacements();
    _onInitCallback = std::move(onInitCb);
    _androidGameId = androidGameId;
    _iosGameId = iOsGameId;
    _testMode = isTest;
    m_sdk.initialize(
        [self = shared_from_this()](const InitializationStatus &status) { self->onInitializationFinish(status); });
}

void NetworkBAdService::onInitializationFinish(const InitializationStatus &status)
{
    // With one adapter ready and one not, the callback runs twice, once for success and once with
    // the failing adapter's description. An empty report brings no call at all.
    for (const auto &[adapter, adapterStatus] : status) {
        if (!_onInitCallback)
            return;
        // NotReady is the one state that counts as a failure; any other is reported as success.
        if (adapterStatus.state == AdapterState::NotReady)
            _onInitCallback(Provider::NetworkB, false, adapterStatus.description);
        else
            _onInitCallback(Provider::NetworkB, true, QStringLiteral("Success"));
    }
}

void NetworkBAdService::LoadAndShowBannerAd(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClosed)
{
    bannerAdsPlacement->LoadAndShow(std::move(onBannerAdLoaded), std::move(onBannerAdClosed));
}

void NetworkBAdService::HideBannerAd()
{
    // An AdsProviderError thrown when no banner was requested passes through to the caller.
    bannerAdsPlacement->StopAds();
}

void NetworkBAdService::LoadAndShowInterstitialAd(ResultCallback onInterstitialAdLoaded,
                                                  ClosedCallback onInterstitialAdClosed)
{
    interstitialAdsPlacement->LoadAndShowInterstitialAd(std::move(onInterstitialAdLoaded),
                                                        std::move(onInterstitialAdClosed));
}
