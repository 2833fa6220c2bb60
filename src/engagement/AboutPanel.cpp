#include "engagement/AboutPanel.h"

#include "engagement/OutboundLinks.h"
#include "platform/Platform.h"

using OutboundLinks::Link;

AboutPanel::AboutPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
    , FACEBOOK_LINK(OutboundLinks::url(Link::MakerFacebook))
    , WEBSITE_LINK(OutboundLinks::url(Link::MakerWebsite))
    , INSTAGRAM_LINK(OutboundLinks::url(Link::MakerInstagram))
{}

void AboutPanel::SetPanel(bool active)
{
    if (active && !isSet)
        setLinks();
    setActive(active);
}

void AboutPanel::setLinks()
{
    StoreButtonImage.setPicture(GooglePlayStoreImage.toStdString());
    isSet = true;
    APP_LINK = OutboundLinks::url(Link::AppStorePage);
    TALLOWYN_LINK = OutboundLinks::url(Link::TallowynStorePage);
}

void AboutPanel::OpenFacebookPage()
{
    open(FACEBOOK_LINK);
}

void AboutPanel::OpenRate()
{
    open(APP_LINK);
}

void AboutPanel::OpenWebsite()
{
    open(WEBSITE_LINK);
}

void AboutPanel::OpenInstagram()
{
    open(INSTAGRAM_LINK);
}

// Fills in the links first, so it works before the panel was ever shown.
void AboutPanel::TallowynButton()
{
    setLinks();
    open(TALLOWYN_LINK);
}

void AboutPanel::ShowLegacyPanel()
{
    LegacyPanel.setActive(!LegacyPanel.isActive());
}

void AboutPanel::open(const QString &link)
{
    OutboundLinks::open(platform().urlOpener(), link);
}
