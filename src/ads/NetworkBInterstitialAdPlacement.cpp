/*
 * Loads an interstitial through the SDK, shows it as soon as it is loaded, and turns the SDK's
 * events into two callbacks. A request stores its callbacks first, then either shows an
 * interstitial that is already loaded or creates one, wires its events and starts the load. The
 * loaded event leads to the show; opening, a failed load and a failed show go to the result
 * callback, closing goes to the close callback.
 */
#include "ads/NetworkBInterstitialAdPlacement.h"

using namespace platform::adsdk;

NetworkBInterstitialAdPlacement::NetworkBInterstitialAdPlacement(NetworkBSdk &sdk)
    : m_sdk(sdk)
{}

void NetworkBInterstitialAdPlacement::LoadAndShowInterstitialAd(ResultCallback onLoadAdCallback,
                                                                ClosedCallback onInterstitialAdClose)
{
    _onLoadAdCallback = std::move(onLoadAdCallback);
    _onInterstitialAdClose = std::move(onInterstitialAdClose);
    // A reused interstitial keeps the events wired at its creation. They end in the handlers
    // below, which read the members, so its outcome reaches the callbacks stored just above.
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    interstitial = m_sdk.createInterstitial(_androidAdUnitId);
    // The events must not keep this placement alive: it owns the interstitial.
    const std::weak_ptr<NetworkBInterstitialAdPlacement> self = weak_from_this();
    // Wired before loadAd, so that no event of the load can be missed. The lock in each event also
    // keeps the placement alive while its handler runs.
    interstitial->setEvents({
        .loaded =
            [self] {
                if (auto p = self.lock())
                    p->HandleOnAdLoaded();
            },
        .failedToLoad =
            [self](const LoadAdError &error) {
                if (auto p = self.lock())
                    p->HandleOnAdFailedToLoad(error);
            },
        .opening =
            [self] {
                if (auto p = self.lock())
                    p->HandleOnAdOpening();
            },
        .closed =
            [self] {
                if (auto p = self.lock())
                    p->HandleOnAdClosed();
            },
        .failedToShow =
            [self](const AdError &error) {
                if (auto p = self.lock())
                    p->HandleOnAdFailedToShow(error);
            },
    });
    interstitial->loadAd(m_sdk.buildRequest());
}

void NetworkBInterstitialAdPlacement::ShowAd()
{
    if (interstitial)
        interstitial->show();
}

void NetworkBInterstitialAdPlacement::HandleOnAdLoaded()
{
    _isAddLoaded = true;
    ShowAd();
}

void NetworkBInterstitialAdPlacement::HandleOnAdFailedToLoad(const LoadAdError &error)
{
    report(false, error.message);
}

void NetworkBInterstitialAdPlacement::HandleOnAdOpening()
{
    // Success is reported when the ad opens, not when it loads, so a load whose show then fails
    // reports only the failure.
    report(true, QStringLiteral("Success"));
}

void NetworkBInterstitialAdPlacement::HandleOnAdFailedToShow(const AdError &error)
{
    report(false, error.message);
}

void NetworkBInterstitialAdPlacement::HandleOnAdClosed()
{
    if (_onInterstitialAdClose)
        _onInterstitialAdClose(Provider::NetworkB);
}

void NetworkBInterstitialAdPlacement::report(bool success, const QString &reason) const
{
    if (_onLoadAdCallback)
        _onLoadAdCallback(Provider::NetworkB, success, reason);
}
