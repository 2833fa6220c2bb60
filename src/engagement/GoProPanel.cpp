#include "engagement/GoProPanel.h"

GoProPanel::GoProPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void GoProPanel::ShowPanel(std::function<void(bool)> onClose)
{
    _onClose = std::move(onClose);
    setActive(true);
}

void GoProPanel::ClosePanel()
{
    setActive(false);
    if (auto onClose = std::exchange(_onClose, nullptr))
        onClose(false);
}
