#pragma once

#include <QDate>
#include <QString>

namespace platform {
class PreferenceStore;
}

// The day that the daily interstitial counts in the preference store belong
// to, shared by the ad manager's counts per network and the stand-alone
// placement's count.
//
// "Day" holds the day of the month, as it always has; "DayDate" beside it
// holds the whole date (yyyymmdd), so that a count from a month ago is not
// taken for today's. A count stored before "DayDate" existed counts as
// today's when "Day" matches. A new day restarts every count at 0.
namespace DailyAdCounts {

inline const QString DayKey = QStringLiteral("Day");
inline const QString DayDateKey = QStringLiteral("DayDate");
// The stand-alone placement's count.
inline const QString PlacementCountKey = QStringLiteral("AdsWatched");
// The ad manager's count of one network: "AdsWatched_" and the network's name.
QString networkCountKey(const QString &providerName);

// Makes the stored counts today's: when they belong to another day, stores
// today under "Day" and "DayDate" and restarts every count. Returns true when
// it started a new day.
bool startTodayIfNew(platform::PreferenceStore &prefs, QDate todayUtc);

} // namespace DailyAdCounts
