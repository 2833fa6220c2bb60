#pragma once

#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

// The about screen: the maker's pages, this app's and Tallowyn's store pages
// and a sub-panel of the app's story.
class AboutPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    // Packaged pictures by resource path ("Logos/store_badge").
    Q_PROPERTY(QString googlePlayStoreImage MEMBER GooglePlayStoreImage)
    Q_PROPERTY(QString appStoreImage MEMBER AppStoreImage)
    Q_PROPERTY(QQuickItem *storeButtonImage READ get_storeButtonImage WRITE set_storeButtonImage)
    Q_PROPERTY(QQuickItem *legacyPanel READ get_legacyPanel WRITE set_legacyPanel)
    CANDLE_WIDGET(Image, StoreButtonImage, storeButtonImage)
    CANDLE_WIDGET(ScreenObject, LegacyPanel, legacyPanel)

public:
    explicit AboutPanel(QQuickItem *parent = nullptr);

    Q_INVOKABLE void SetPanel(bool active);
    Q_INVOKABLE void OpenFacebookPage();
    Q_INVOKABLE void OpenRate();
    Q_INVOKABLE void OpenWebsite();
    Q_INVOKABLE void OpenInstagram();
    Q_INVOKABLE void TallowynButton();
    Q_INVOKABLE void ShowLegacyPanel();

    QString FACEBOOK_LINK;
    QString WEBSITE_LINK;
    QString INSTAGRAM_LINK;
    // Empty until the panel is first shown.
    QString APP_LINK;
    QString TALLOWYN_LINK;
    QString GooglePlayStoreImage;
    // The other platform's badge; this build never shows it.
    QString AppStoreImage;
    bool isSet = false;

private:
    void setLinks();
    void open(const QString &link);
};
