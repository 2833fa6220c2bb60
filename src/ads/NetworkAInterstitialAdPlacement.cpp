/*
 * Loads an interstitial for the ad manager and shows it straight away. A request either shows the
 * one marked as loaded or starts a load, whose success leads through onAdLoaded to ShowAd. A
 * failed load, a failed show and the start of a show all end in report, and a completed show runs
 * the close callback.
 */
#include "ads/NetworkAInterstitialAdPlacement.h"

NetworkAInterstitialAdPlacement::NetworkAInterstitialAdPlacement(platform::adsdk::NetworkASdk &sdk)
    : m_sdk(sdk)
{}

void NetworkAInterstitialAdPlacement::LoadAndShowInterstitialAd(ResultCallback onLoadAdCallback,
                                                                ClosedCallback onInterstitialAdClose)
{
    _onLoadAdCallback = std::move(onLoadAdCallback);
    _onInterstitialAdClose = std::move(onInterstitialAdClose);
    if (_isAddLoaded) {
        ShowAd();
        return;
    }
    // The object passes itself as the listener, so a shared_ptr must already own it, as the one in
    // NetworkAAdService does.
    m_sdk.load(_adUnitId, shared_from_this());
}

void NetworkAInterstitialAdPlacement::ShowAd()
{
    m_sdk.show(_adUnitId, shared_from_this());
}

void NetworkAInterstitialAdPlacement::onAdLoaded(const QString &)
{
    _isAddLoaded = true;
    ShowAd();
}

void NetworkAInterstitialAdPlacement::onAdFailedToLoad(const QString &, platform::adsdk::LoadError,
                                                       const QString &message)
{
    report(false, message);
}

void NetworkAInterstitialAdPlacement::onShowStart(const QString &)
{
    // The success result waits for this event; a finished load on its own reports nothing.
    report(true, QStringLiteral("Success"));
}

void NetworkAInterstitialAdPlacement::onShowComplete(const QString &, platform::adsdk::ShowCompletionState)
{
    if (_onInterstitialAdClose)
        _onInterstitialAdClose(Provider::NetworkA);
}

void NetworkAInterstitialAdPlacement::onShowFailure(const QString &, platform::adsdk::ShowError, const QString &message)
{
    report(false, message);
}

void NetworkAInterstitialAdPlacement::report(bool success, const QString &reason) const
{
    if (_onLoadAdCallback)
        _onLoadAdCallback(Provider::NetworkA, success, reason);
}
