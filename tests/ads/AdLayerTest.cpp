// The scene's ad layer: the banner's room and what touches reach.
#include "AdSceneFixture.h"

#include <QTest>

namespace {

class AdLayer : public AdSceneFixture {
protected:
    // A person's touch at the centre of the control.
    void touch(const QString &path)
    {
        QQuickItem *item = driver->find(path);
        ASSERT_TRUE(item) << path.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(host->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        driver->settle();
    }
};

TEST_F(AdLayer, WhileABannerShowsTheScreensGiveItTheirTop)
{
    start();
    QQuickItem *screens = menu();
    const qreal windowHeight = host->window()->height();
    EXPECT_EQ(screens->height(), windowHeight);
    EXPECT_FALSE(visible(QStringLiteral("SandboxBanner")));

    succeed(Network::NetworkA);
    const QQuickItem *banner = driver->find(QStringLiteral("SandboxBanner"));
    ASSERT_TRUE(visible(QStringLiteral("SandboxBanner")));
    EXPECT_EQ(banner->mapToScene(QPointF()).y(), 0);
    EXPECT_EQ(screens->mapToScene(QPointF()).y(), banner->height());
    EXPECT_EQ(screens->height(), windowHeight - banner->height());

    ads()->TurnAdsOff();
    EXPECT_FALSE(visible(QStringLiteral("SandboxBanner")));
    EXPECT_EQ(screens->mapToScene(QPointF()).y(), 0);
    EXPECT_EQ(screens->height(), windowHeight);
}

TEST_F(AdLayer, TouchesReachTheAppUnlessAnInterstitialCoversIt)
{
    sceneValues = {{"runBannerAds", false}};
    start();
    touch(QStringLiteral("MainMenuUI/ShowWeightCalsPanel"));
    EXPECT_TRUE(visible(QStringLiteral("WeightCalculatorPanel")));

    succeed(Network::NetworkA);
    menu()->ShowMenuPanel();
    advance(0.1);
    ASSERT_TRUE(visible(QStringLiteral("SandboxInterstitial")));
    touch(QStringLiteral("MainMenuUI/ShowWeightCalsPanel"));
    EXPECT_FALSE(visible(QStringLiteral("WeightCalculatorPanel")));

    touch(QStringLiteral("SandboxInterstitial/CloseTestAd"));
    EXPECT_FALSE(visible(QStringLiteral("SandboxInterstitial")));
    touch(QStringLiteral("MainMenuUI/ShowWeightCalsPanel"));
    EXPECT_TRUE(visible(QStringLiteral("WeightCalculatorPanel")));
}

} // namespace
