#include "engagement/RateUsPanel.h"

#include "engagement/OutboundLinks.h"

RateUsPanel::RateUsPanel(QQuickItem *parent)
    : PopupPanel(parent)
{}

void RateUsPanel::setLink()
{
    APP_LINK = OutboundLinks::url(OutboundLinks::Link::AppStorePage);
}

void RateUsPanel::OpenRateUs_Button()
{
    takeAction(APP_LINK);
}

void RateUsPanel::OnClose_Button()
{
    dismiss();
}
