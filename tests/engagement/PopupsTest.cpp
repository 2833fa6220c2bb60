#include "SceneFixture.h"

#include "engagement/GoProPanel.h"
#include "engagement/OutboundLinks.h"
#include "engagement/PopupsService.h"
#include "engagement/RateUsPanel.h"

namespace {

class PopupsTest : public SceneFixture {
protected:
    // Relaunches on the stored counters of earlier launches.
    void launchWith(int launches, int rated, int rateShownOn, int goProShownOn)
    {
        preferences->deleteAll();
        preferences->setInt(QStringLiteral("app_open_count"), launches);
        preferences->setInt(QStringLiteral("is_rated"), rated);
        preferences->setInt(QStringLiteral("show_rate_on_count"), rateShownOn);
        preferences->setInt(QStringLiteral("show_go_pro_count"), goProShownOn);
        launch();
    }
    QStringList logLines() const { return text(QStringLiteral("DebugPanel/ErrorMessage")).split(QLatin1Char('\n')); }
    int pref(const char *key) const { return preferences->getInt(QString::fromLatin1(key)); }
};

TEST_F(PopupsTest, EachLaunchStartsTheRoutinesThatAreDue)
{
    struct Row {
        int launches, rated, rateShownOn, goProShownOn; // stored by earlier launches
        bool goPro, rateUs;
    };
    const Row rows[] = {
        {0, 0, 0, 0, false, false},                              // launch 1
        {1, 0, 0, 0, true, false},                               // launch 2: 2 - 0 < 3, and still
        {2, 0, 0, 2, false, false},                              // launch 3 after a promotion at 2
        {2, 0, 0, 0, true, false},                               // launch 3 when launch 2 left early
        {3, 0, 0, 2, false, false},    {4, 0, 0, 2, true, true}, // launch 5: both
        {4, 1, 0, 2, true, false},                               // rated: never again
        {4, 2, 0, 2, true, true},                                // only 1 means rated
        {8, 0, 5, 5, true, false},                               // 9 - 5 = 4
        {9, 0, 5, 8, false, true},                               // 10 - 5 = 5
        {13, 0, 10, 12, false, false},
    };
    for (const Row &row : rows) {
        const int n = row.launches + 1;
        SCOPED_TRACE("launch " + std::to_string(n));
        launchWith(row.launches, row.rated, row.rateShownOn, row.goProShownOn);
        EXPECT_EQ(pref("app_open_count"), n);
        const QStringList lines = logLines();
        EXPECT_TRUE(lines.contains(QStringLiteral("Oppened: %1  IsRated: %2  ShowRatedCount: %3  ShowGoProCount: %4")
                                       .arg(n)
                                       .arg(row.rated == 1 ? QStringLiteral("True") : QStringLiteral("False"))
                                       .arg(row.rateShownOn)
                                       .arg(row.goProShownOn)))
            << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines.contains(QStringLiteral("Showing Go Pro")), row.goPro);
        EXPECT_EQ(lines.contains(QStringLiteral("Showing Rate Us")), row.rateUs);

        advance(PopupsService::RateUsDelaySeconds);
        EXPECT_EQ(visible(QStringLiteral("GoProPanel")), row.goPro);
        EXPECT_EQ(visible(QStringLiteral("RateUsPanel")), row.rateUs);
        EXPECT_EQ(pref("show_go_pro_count"), row.goPro ? n : row.goProShownOn);
        EXPECT_EQ(pref("show_rate_on_count"), row.rateUs ? n : row.rateShownOn);
    }
}

TEST_F(PopupsTest, ThePopupsAreAskedForAfterTheirWaitsOfRunningTime)
{
    launchWith(4, 0, 0, 2);
    advance(PopupsService::GoProDelaySeconds - 0.1);
    EXPECT_FALSE(visible(QStringLiteral("GoProPanel")));
    EXPECT_EQ(pref("show_go_pro_count"), 2);
    advance(0.1);
    EXPECT_TRUE(visible(QStringLiteral("GoProPanel")));
    EXPECT_EQ(pref("show_go_pro_count"), 5);
    advance(PopupsService::RateUsDelaySeconds - PopupsService::GoProDelaySeconds - 0.1);
    EXPECT_FALSE(visible(QStringLiteral("RateUsPanel")));
    EXPECT_EQ(pref("show_rate_on_count"), 0);
    advance(0.1);
    EXPECT_TRUE(visible(QStringLiteral("RateUsPanel")));
    EXPECT_EQ(pref("show_rate_on_count"), 5);
}

// A popup reports once, however often its buttons are pressed, and only the
// rate-us action is stored.
TEST_F(PopupsTest, EachAnswerIsReportedOnceAndOnlyTakingTheRatingIsStored)
{
    struct Row {
        const char *button;
        bool tookAction;
        int rated;
    };
    const Row rows[] = {
        {"RateUsPanel/OnClose_Button", false, 0},
        {"RateUsPanel/OpenRateUs_Button", true, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        launchWith(4, 0, 0, 2);
        advance(PopupsService::RateUsDelaySeconds);
        auto *rateUs = component<RateUsPanel>();
        ASSERT_TRUE(rateUs);
        tap(QString::fromLatin1(row.button));
        EXPECT_FALSE(visible(QStringLiteral("RateUsPanel")));
        EXPECT_EQ(pref("is_rated"), row.rated);
        EXPECT_EQ(urls->takeOpened().size(), row.tookAction ? 1 : 0);

        // Shown again by hand: its new callback hears one answer only.
        int answers = 0;
        rateUs->ShowPanel([&](bool) { ++answers; });
        rateUs->OnClose_Button();
        rateUs->OnClose_Button();
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(PopupsTest, ThePromotionsAnswerIsLoggedAndNothingIsStored)
{
    for (const bool take : {false, true}) {
        launchWith(1, 0, 0, 0);
        advance(PopupsService::GoProDelaySeconds);
        tap(take ? QStringLiteral("GoProPanel/OpenGoPro_Button") : QStringLiteral("GoProPanel/OnClose_Button"));
        EXPECT_TRUE(logLines().contains(take ? QStringLiteral("Go Pro Clicked: True")
                                             : QStringLiteral("Go Pro Clicked: False")));
        EXPECT_EQ(pref("is_rated"), 0);
        EXPECT_EQ(urls->takeOpened(),
                  take ? QStringList{OutboundLinks::url(OutboundLinks::Link::TallowynStorePage)} : QStringList{});
    }
}

} // namespace
