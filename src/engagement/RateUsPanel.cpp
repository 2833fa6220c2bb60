#include "engagement/RateUsPanel.h"

RateUsPanel::RateUsPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void RateUsPanel::ShowPanel(std::function<void(bool)> onClose)
{
    _onClose = std::move(onClose);
    setActive(true);
}

void RateUsPanel::ClosePanel()
{
    setActive(false);
    if (auto onClose = std::exchange(_onClose, nullptr))
        onClose(false);
}
