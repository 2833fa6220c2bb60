/*
 * Declares a QML component that starts, loads and stops a banner, with private handlers for the
 * SDK's answers.
 */
#pragma once

#include "platform/SceneComponent.h"

// The stand-alone NetworkA banner, at the bottom centre of the screen.
class BannerAdPlacement : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BannerAdPlacement(QQuickItem *parent = nullptr);

    Q_INVOKABLE void Init();
    Q_INVOKABLE void LoadBanner();
    Q_INVOKABLE void StopAds();

private:
    void OnBannerLoaded();
    void OnBannerError(const QString &message);
    void ShowBannerAd();
    void HideBannerAd();
    // These three receive the callbacks of showBanner, which ask for no action here.
    void OnBannerClicked() {}
    void OnBannerShown() {}
    void OnBannerHidden() {}

    QString _androidAdUnitId = QStringLiteral("Banner_Android");
};
