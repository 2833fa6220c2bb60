/*
 * Loads a NetworkA banner and shows it as soon as it is there. Init sets the position and calls
 * LoadBanner; the SDK's success callback runs OnBannerLoaded, which calls ShowBannerAd, while a
 * failure is logged and not tried again. StopAds takes the banner off the screen.
 */
#include "ads/BannerAdPlacement.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/adsdk/AdNetworks.h"

#include <QPointer>

namespace {

platform::adsdk::NetworkASdk &sdk(const platform::SceneComponent &component)
{
    return component.platform().adNetworks().networkA();
}

} // namespace

BannerAdPlacement::BannerAdPlacement(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void BannerAdPlacement::Init()
{
    // Comes before the load, because a successful load shows the banner directly, with no later
    // step that places it.
    sdk(*this).setBannerPosition(platform::adsdk::BannerPosition::BottomCenter);
    LoadBanner();
}

void BannerAdPlacement::LoadBanner()
{
    // The SDK may answer after this item has been destroyed; the guarded pointer is then null and
    // the callback does nothing.
    QPointer<BannerAdPlacement> self(this);
    sdk(*this).loadBanner(
        _androidAdUnitId,
        [self] {
            if (self)
                self->OnBannerLoaded();
        },
        [self](const QString &message) {
            if (self)
                self->OnBannerError(message);
        });
}

void BannerAdPlacement::StopAds()
{
    HideBannerAd();
}

void BannerAdPlacement::OnBannerLoaded()
{
    platform::devLog(QStringLiteral("Banner loaded"));
    ShowBannerAd();
}

void BannerAdPlacement::OnBannerError(const QString &message)
{
    platform::devLog(QStringLiteral("Banner Error: ") + message);
}

void BannerAdPlacement::ShowBannerAd()
{
    QPointer<BannerAdPlacement> self(this);
    sdk(*this).showBanner(
        _androidAdUnitId,
        [self] {
            if (self)
                self->OnBannerClicked();
        },
        [self] {
            if (self)
                self->OnBannerShown();
        },
        [self] {
            if (self)
                self->OnBannerHidden();
        });
}

// Hidden, not destroyed: the loaded banner can show again.
void BannerAdPlacement::HideBannerAd()
{
    sdk(*this).hideBanner(false);
}
