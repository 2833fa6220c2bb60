/*
 * Tracks how far a provider has come with its initialisation and ad loads, and prints that state
 * as text. Each Finish method marks its step as done and stores the outcome; a failed
 * initialisation also switches the provider off, which ReadyForNextBannerAd takes into account.
 */
#include "ads/AdManager.h"

#include <utility>

using ProviderStats = AdManager::ProviderStats;

ProviderStats::ProviderStats(bool isOn, int todayAdsWatched)
    : IsOn(isOn)
    , TodayAdsWatched(todayAdsWatched)
{}

void ProviderStats::FinishInit(bool success)
{
    // Success leaves IsOn as it was, so a provider that was constructed as off does not come on by
    // initialising.
    if (!success)
        IsOn = false;
    IsFinishedInit = true;
    IsInitializedSuccesfuly = success;
}

void ProviderStats::FinishBanerLoad(bool success)
{
    IsFinishedBannerLoad = true;
    IsBannerLoadedSuccesfuly = success;
}

void ProviderStats::FinishInterstitialLoad(bool success)
{
    IsFinishedInterstitialLoad = true;
    IsInterstitialLoadedSuccesfuly = success;
}

bool ProviderStats::ReadyForNextBannerAd() const
{
    // Banner results play no part here, so a failed banner load does not hold back the next one.
    return IsOn && IsFinishedInit && IsInitializedSuccesfuly;
}

// The name, then one flag a line; every line ends with a blank before its break.
QString ProviderStats::Print(const QString &name) const
{
    const std::pair<const char *, bool> flags[] = {
        {"IsOn", IsOn},
        {"IsStartedInit", IsStartedInit},
        {"IsFinishedInit", IsFinishedInit},
        {"IsInitializedSuccesfuly", IsInitializedSuccesfuly},
        {"IsStartedBannerLoad", IsStartedBannerLoad},
        {"IsFinishedBannerLoad", IsFinishedBannerLoad},
        {"IsBannerLoadedSuccesfuly", IsBannerLoadedSuccesfuly},
        {"HaveBannerAdActive", HaveBannerAdActive},
        {"IsStartedInterstitialLoad", IsStartedInterstitialLoad},
        {"IsFinishedInterstitialLoad", IsFinishedInterstitialLoad},
        {"IsInterstitialLoadedSuccesfuly", IsInterstitialLoadedSuccesfuly},
        {"HaveInterstitialAdActive", HaveInterstitialAdActive},
    };
    // For the name "NetworkB" and a provider that is on, the text begins with "NetworkB " and a
    // break, then "IsOn: True " and a break.
    QString text = name + QStringLiteral(" \n");
    for (const auto &[label, value] : flags)
        text += QString::fromLatin1(label) + QStringLiteral(": ")
            + (value ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral(" \n");
    return text;
}
