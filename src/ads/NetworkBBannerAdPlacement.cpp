/*
 * Requests a NetworkB banner view for each call and turns the view's events into the ad manager's
 * callbacks. RequestBanner creates the view, attaches the events and starts the load. A loaded
 * view is then shown, a failed load reports its message, and the closing event runs the close
 * callback.
 */
#include "ads/NetworkBBannerAdPlacement.h"

#include "ads/IAdsProvider.h"
#include "platform/Log.h"

using namespace platform::adsdk;

NetworkBBannerAdPlacement::NetworkBBannerAdPlacement(NetworkBSdk &sdk)
    : m_sdk(sdk)
{}

void NetworkBBannerAdPlacement::LoadAndShow(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClose)
{
    _onBannerAdLoaded = std::move(onBannerAdLoaded);
    _onBannerAdClose = std::move(onBannerAdClose);
    RequestBanner();
}

void NetworkBBannerAdPlacement::StopAds()
{
    // Null until the first request. A failed load leaves the view in place, so the check passes
    // after one.
    if (!bannerView)
        throw AdsProviderError("no NetworkB banner view has been requested");
    bannerView->hide();
}

void NetworkBBannerAdPlacement::RequestBanner()
{
    // The assignment gives up this object's share in the view of the previous request.
    bannerView = m_sdk.createBannerView(_androidAdUnitId, AdSize::Banner, AdPosition::Top);
    // The view's events must not keep this placement alive: it owns the view.
    const std::weak_ptr<NetworkBBannerAdPlacement> self = weak_from_this();
    // Attached before loadAd, so that no event of the load can come before its handler is there.
    bannerView->setEvents({
        .loaded =
            [self] {
                // The lock keeps the placement alive while the handler runs; if it is already
                // gone, the event is ignored.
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
                    p->HandleOnAdOpened();
            },
        .closed =
            [self] {
                if (auto p = self.lock())
                    p->HandleOnAdClosed();
            },
    });
    bannerView->loadAd(m_sdk.buildRequest());
}

void NetworkBBannerAdPlacement::HandleOnAdLoaded()
{
    bannerView->show();
}

void NetworkBBannerAdPlacement::HandleOnAdFailedToLoad(const LoadAdError &error)
{
    if (_onBannerAdLoaded)
        _onBannerAdLoaded(Provider::NetworkB, false, error.message);
}

void NetworkBBannerAdPlacement::HandleOnAdOpened()
{
    if (_onBannerAdLoaded)
        _onBannerAdLoaded(Provider::NetworkB, true, QStringLiteral("Success"));
}

void NetworkBBannerAdPlacement::HandleOnAdClosed()
{
    platform::devLog(QStringLiteral("HandleAdClosed event received"));
    if (_onBannerAdClose)
        _onBannerAdClose(Provider::NetworkB);
}
