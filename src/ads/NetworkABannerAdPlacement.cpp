/*
 * Shows the ad manager's NetworkA banner and reports back through two callbacks. LoadAndShow shows
 * a banner at once if the SDK already has one loaded; otherwise it starts a load, and
 * OnBannerLoaded shows the result. Success is reported when the banner appears, not when it has
 * loaded, and the close callback runs when it is hidden.
 */
#include "ads/NetworkABannerAdPlacement.h"

#include "platform/adsdk/NetworkASdk.h"

using platform::adsdk::BannerPosition;

NetworkABannerAdPlacement::NetworkABannerAdPlacement(platform::adsdk::NetworkASdk &sdk)
    : m_sdk(sdk)
{}

void NetworkABannerAdPlacement::LoadAndShow(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClose)
{
    // Stored before the SDK is called, so that even an immediate answer finds the new callbacks.
    _onBannerAdLoaded = std::move(onBannerAdLoaded);
    _onBannerAdClose = std::move(onBannerAdClose);
    m_sdk.setBannerPosition(BannerPosition::TopCenter);
    if (m_sdk.isBannerLoaded())
        ShowBannerAd();
    else
        LoadBanner();
}

void NetworkABannerAdPlacement::LoadBanner()
{
    // The callbacks share ownership, so this object stays alive while the SDK holds them, even if
    // the service has replaced it.
    auto self = shared_from_this();
    m_sdk.loadBanner(
        _androidAdUnitId, [self] { self->OnBannerLoaded(); },
        [self](const QString &message) { self->OnBannerError(message); });
}

void NetworkABannerAdPlacement::StopAds()
{
    m_sdk.hideBanner(true);
}

void NetworkABannerAdPlacement::OnBannerLoaded()
{
    ShowBannerAd();
}

void NetworkABannerAdPlacement::OnBannerError(const QString &message)
{
    m_sdk.hideBanner(true);
    if (_onBannerAdLoaded)
        _onBannerAdLoaded(Provider::NetworkA, false, message);
}

void NetworkABannerAdPlacement::ShowBannerAd()
{
    auto self = shared_from_this();
    m_sdk.showBanner(
        _androidAdUnitId, [self] { self->OnBannerClicked(); }, [self] { self->OnBannerShown(); },
        [self] { self->OnBannerHidden(); });
}

void NetworkABannerAdPlacement::OnBannerShown()
{
    if (_onBannerAdLoaded)
        _onBannerAdLoaded(Provider::NetworkA, true, QStringLiteral("Success"));
}

void NetworkABannerAdPlacement::OnBannerHidden()
{
    if (_onBannerAdClose)
        _onBannerAdClose(Provider::NetworkA);
}
