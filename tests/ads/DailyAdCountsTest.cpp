// The daily interstitial counts in the preference store.
#include "AdSceneFixture.h"

namespace {

using DailyAdCounts = AdSceneFixture;

struct Stored {
    int day;
    int dayDate; // 0: not stored (a count written before the whole date was kept)
    int networkA;
    int networkB;
    int placement;
};

TEST_F(DailyAdCounts, TheCountsBelongToTheStoredDateAndANewDayRestartsThemAll)
{
    struct Case {
        const char *what;
        Stored before;
        Stored after;
    };
    const Case cases[] = {
        {"first run: nothing stored", {0, 0, 0, 0, 0}, {14, Today, 0, 0, 0}},
        {"today", {14, Today, 24, 3, 7}, {14, Today, 24, 3, 7}},
        {"yesterday", {13, 20260313, 24, 3, 7}, {14, Today, 0, 0, 0}},
        {"the same day of last month", {14, 20260214, 24, 3, 7}, {14, Today, 0, 0, 0}},
        {"stored without the date, today's day", {14, 0, 24, 3, 7}, {14, Today, 24, 3, 7}},
        {"stored without the date, another day", {2, 0, 24, 3, 7}, {14, Today, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        preferences->deleteAll();
        const Stored &b = c.before;
        if (b.day) {
            preferences->setInt(QStringLiteral("Day"), b.day);
            preferences->setInt(QStringLiteral("AdsWatched_NetworkA"), b.networkA);
            preferences->setInt(QStringLiteral("AdsWatched_NetworkB"), b.networkB);
            preferences->setInt(QStringLiteral("AdsWatched"), b.placement);
        }
        if (b.dayDate)
            preferences->setInt(QStringLiteral("DayDate"), b.dayDate);
        start();
        const Stored &a = c.after;
        EXPECT_EQ(preferences->getInt(QStringLiteral("Day")), a.day);
        EXPECT_EQ(preferences->getInt(QStringLiteral("DayDate")), a.dayDate);
        EXPECT_EQ(preferences->getInt(QStringLiteral("AdsWatched_NetworkA")), a.networkA);
        EXPECT_EQ(preferences->getInt(QStringLiteral("AdsWatched_NetworkB")), a.networkB);
        EXPECT_EQ(preferences->getInt(QStringLiteral("AdsWatched")), a.placement);
        EXPECT_EQ(stats(Provider::NetworkA).TodayAdsWatched, a.networkA);
        EXPECT_EQ(stats(Provider::NetworkB).TodayAdsWatched, a.networkB);
    }
}

// A run that crosses midnight counts the next interstitial as the new day's first.
TEST_F(DailyAdCounts, ARunIntoANewDayCountsFromZero)
{
    preferences->setInt(QStringLiteral("Day"), 14);
    preferences->setInt(QStringLiteral("DayDate"), Today);
    preferences->setInt(QStringLiteral("AdsWatched_NetworkA"), 23);
    clock->setUtc(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 30), Qt::UTC));
    start();
    succeed(Network::NetworkA);
    advance(60);
    menu()->ShowWeightCalsPanel();
    advance(0.1);
    EXPECT_EQ(preferences->getInt(QStringLiteral("Day")), 15);
    EXPECT_EQ(preferences->getInt(QStringLiteral("AdsWatched_NetworkA")), 1);
    EXPECT_EQ(stats(Provider::NetworkA).TodayAdsWatched, 1);
}

} // namespace
