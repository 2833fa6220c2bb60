#pragma once

#include "ads/Provider.h"

#include <stdexcept>

// One ad network as the ad manager sees it. Results come back through the
// callbacks, each carrying the network's Provider value.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Initialize(ResultCallback onInitCb, const QString &androidGameId, const QString &iOsGameId,
                            bool isTest) = 0;
    virtual void LoadAndShowBannerAd(ResultCallback onBannerAdLoaded, ClosedCallback onBannerAdClosed) = 0;
    // Throws AdsProviderError when there is no banner to take off the screen.
    virtual void HideBannerAd() = 0;
    virtual void LoadAndShowInterstitialAd(ResultCallback onInterstitialAdLoaded,
                                           ClosedCallback onInterstitialAdClosed) = 0;
};

class AdsProviderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
