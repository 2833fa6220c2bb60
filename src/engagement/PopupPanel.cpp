#include "engagement/PopupPanel.h"

#include <utility>

PopupPanel::PopupPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void PopupPanel::ShowPanel(std::function<void(bool)> onClose)
{
    _onClose = std::move(onClose);
    setActive(true);
}

void PopupPanel::ClosePanel()
{
    setActive(false);
    if (auto onClose = std::exchange(_onClose, nullptr))
        onClose(false);
}
