#include "engagement/SupprotUsPanel.h"

#include "engagement/OutboundLinks.h"
#include "platform/Platform.h"

SupprotUsPanel::SupprotUsPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void SupprotUsPanel::SetPanel()
{
    if (!isSet)
        setLinks();
    setActive(true);
}

void SupprotUsPanel::setLinks()
{
    isSet = true;
    APP_LINK = OutboundLinks::url(OutboundLinks::Link::AppStorePage);
}

// The panel stays open, so the page can be opened again.
void SupprotUsPanel::OpenRate()
{
    OutboundLinks::open(platform().urlOpener(), APP_LINK);
}

void SupprotUsPanel::ClosePanel()
{
    setActive(false);
}
