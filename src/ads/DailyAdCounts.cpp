/*
 * Decides whether the stored counts still belong to today and, if not, sets them all to 0 under
 * the new date.
 */
#include "ads/DailyAdCounts.h"

#include "ads/Provider.h"
#include "platform/PreferenceStore.h"

namespace DailyAdCounts {
namespace {

// Year 2001, month 2, day 3 gives 20010000 + 200 + 3 = 20010203.
int dateNumber(QDate date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

} // namespace

QString networkCountKey(const QString &providerName)
{
    return QStringLiteral("AdsWatched_") + providerName;
}

bool startTodayIfNew(platform::PreferenceStore &prefs, QDate todayUtc)
{
    if (prefs.getInt(DayKey) == todayUtc.day()) {
        if (!prefs.hasKey(DayDateKey)) {
            prefs.setInt(DayDateKey, dateNumber(todayUtc));
            return false;
        }
        // A matching day of the month is not enough: on the same day of another month the full
        // dates differ, and the counts restart below.
        if (prefs.getInt(DayDateKey) == dateNumber(todayUtc))
            return false;
    }
    prefs.setInt(DayKey, todayUtc.day());
    prefs.setInt(DayDateKey, dateNumber(todayUtc));
    prefs.setInt(PlacementCountKey, 0);
    for (Provider provider : AllProviders)
        prefs.setInt(networkCountKey(providerName(provider)), 0);
    return true;
}

} // namespace DailyAdCounts
