#include "engagement/GoProPanel.h"

#include "engagement/OutboundLinks.h"

GoProPanel::GoProPanel(QQuickItem *parent)
    : PopupPanel(parent)
{}

void GoProPanel::setLink()
{
    TALLOWYN_LINK = OutboundLinks::url(OutboundLinks::Link::TallowynStorePage);
}

void GoProPanel::OpenGoPro_Button()
{
    takeAction(TALLOWYN_LINK);
}

void GoProPanel::OnClose_Button()
{
    dismiss();
}
