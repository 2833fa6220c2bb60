#include "engagement/PopupPanel.h"

#include "engagement/OutboundLinks.h"
#include "platform/Platform.h"

#include <utility>

PopupPanel::PopupPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void PopupPanel::ShowPanel(std::function<void(bool)> onClose)
{
    setLink();
    _onClose = std::move(onClose);
    setActive(true);
}

void PopupPanel::takeAction(const QString &link)
{
    OutboundLinks::open(platform().urlOpener(), link);
    finish(true);
}

void PopupPanel::dismiss()
{
    finish(false);
}

// The callback goes before hiding, and only once: a second press of a button
// while the popup fades cannot report twice.
void PopupPanel::finish(bool tookAction)
{
    if (auto onClose = std::exchange(_onClose, nullptr))
        onClose(tookAction);
    setActive(false);
}
