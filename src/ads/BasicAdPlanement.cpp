/*
 * Loads an interstitial and shows it on request, spaced by time and counted by day. Init reads the
 * stored count and asks for the load; onAdLoaded sets the flag that ShowAd requires, and
 * onShowStart raises the count and stores it. StartAdTest puts the daily limit in front of ShowAd,
 * which by itself checks the loaded flag and the spacing. The SDK's answers arrive through the
 * relay made in the constructor.
 */
#include "ads/BasicAdPlanement.h"

#include "ads/DailyAdCounts.h"
#include "ads/SdkListenerRelays.h"
#include "core/NumberText.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/adsdk/AdNetworks.h"

namespace {

QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// The pacing clock starts at the earliest date-time: the first show of a run
// is never held back.
BasicAdPlanement::BasicAdPlanement(QQuickItem *parent)
    : platform::SceneComponent(parent)
    , _timeLastAdPlayed(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)
    , m_listener(std::make_shared<InterstitialRelay<BasicAdPlanement>>(this))
{}

BasicAdPlanement::~BasicAdPlanement() = default;

void BasicAdPlanement::Init()
{
    _initialized = true;
    if (!debugPanel)
        debugPanel = DebugPanel::SceneInstance();
    // Before the load, so that a later onShowStart adds to the stored count and not to the initial
    // 0.
    getAdsCount();
    LoadAd();
}

bool BasicAdPlanement::isReadyForAdd()
{
    log(QStringLiteral("initialized: %1 isAddLoaded: %2").arg(trueOrFalse(_initialized), trueOrFalse(_isAddLoaded)));
    return _initialized && _isAddLoaded;
}

void BasicAdPlanement::LoadAd()
{
    platform().adNetworks().networkA().load(_adUnitId, m_listener);
}

// Paced from the last time a show was asked for, not from its close.
void BasicAdPlanement::ShowAd()
{
    if (!_isAddLoaded) {
        log(QStringLiteral("Ad not loaded"));
        return;
    }
    const QDateTime now = platform().clock().utcNow();
    const double elapsed = double(_timeLastAdPlayed.msecsTo(now)) / 1000.0;
    log(QStringLiteral("Time from last add ") + QString::fromStdString(NumberText::General(elapsed)));
    // A request 90.5 seconds after the last show is dropped; one at exactly 120 seconds goes
    // ahead.
    if (elapsed < SecondsBetweenAds)
        return;
    // Moved only when the show goes ahead: a request dropped for coming too early does not
    // lengthen the wait.
    _timeLastAdPlayed = now;
    log(QStringLiteral("Showing ad"));
    platform().adNetworks().networkA().show(_adUnitId, m_listener);
}

void BasicAdPlanement::StopAds()
{
    // Clears the flag and nothing else: ShowAd refuses from here on until another load reports
    // success.
    _isAddLoaded = false;
}

// The daily cap applies here only.
void BasicAdPlanement::StartAdTest()
{
    // With a limit of 24, a count of 23 still lets a show through and a count of 24 does not.
    if (_adsWatched < maxAds)
        ShowAd();
}

void BasicAdPlanement::onAdLoaded(const QString &)
{
    _isAddLoaded = true;
}

void BasicAdPlanement::onAdFailedToLoad(const QString &placementId, platform::adsdk::LoadError error,
                                        const QString &message)
{
    platform::devLog(QStringLiteral("Error loading Ad Unit: ") + placementId + QStringLiteral(" - ")
                     + platform::adsdk::nameOf(error) + QStringLiteral(" - ") + message);
}

void BasicAdPlanement::onShowStart(const QString &)
{
    log(QStringLiteral("Ads showed"));
    // Counted when the show starts, so a show that fails before that costs nothing. Shows asked
    // for through ShowAd count towards the limit too.
    ++_adsWatched;
    setAdsCounter();
}

void BasicAdPlanement::onShowFailure(const QString &placementId, platform::adsdk::ShowError error,
                                     const QString &message)
{
    platform::devLog(QStringLiteral("Error showing Ad Unit ") + placementId + QStringLiteral(": ")
                     + platform::adsdk::nameOf(error) + QStringLiteral(" - ") + message);
}

void BasicAdPlanement::setAdsCounter()
{
    platform().preferences().setInt(DailyAdCounts::PlacementCountKey, _adsWatched);
}

// Read once, in Init: a run that crosses into a new day keeps adding to it.
void BasicAdPlanement::getAdsCount()
{
    const QDate today = platform().clock().utcNow().date();
    platform::PreferenceStore &prefs = platform().preferences();
    _day = today.day();
    // Has to run before the count is read: on a new day it sets the stored count to 0, and the old
    // day's number would otherwise be taken over.
    DailyAdCounts::startTodayIfNew(prefs, today);
    _adsWatched = prefs.getInt(DailyAdCounts::PlacementCountKey);
    log(QStringLiteral("Day: %1 AdsWatched: %2").arg(_day).arg(_adsWatched));
}

// Operations used before Init still reach the debug panel.
void BasicAdPlanement::log(const QString &line)
{
    if (!debugPanel)
        debugPanel = DebugPanel::SceneInstance();
    if (debugPanel)
        debugPanel->LogError(line);
}
