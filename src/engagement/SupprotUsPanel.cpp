#include "engagement/SupprotUsPanel.h"

SupprotUsPanel::SupprotUsPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void SupprotUsPanel::SetPanel()
{
    setActive(true);
}

void SupprotUsPanel::ClosePanel()
{
    setActive(false);
}
