#include "platform/PanelFocus.h"

#include <QQuickWindow>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// The panels showing, in the order they opened.
std::vector<QPointer<QQuickItem>> &openPanels()
{
    static std::vector<QPointer<QQuickItem>> panels;
    return panels;
}

void forget(const QQuickItem *panel)
{
    auto &panels = openPanels();
    std::erase_if(panels, [panel](const QPointer<QQuickItem> &open) { return !open || open == panel; });
}

} // namespace

PanelFocus::~PanelFocus()
{
    forget(m_target);
}

void PanelFocus::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    disconnect(m_watch);
    forget(m_target);
    m_target = target;
    if (m_target)
        m_watch = connect(m_target, &QQuickItem::visibleChanged, this, &PanelFocus::targetVisibilityChanged);
    emit targetChanged();
}

void PanelFocus::targetVisibilityChanged()
{
    if (m_target->isVisible()) {
        QQuickWindow *window = m_target->window();
        m_previous = window ? window->activeFocusItem() : nullptr;
        forget(m_target);
        openPanels().emplace_back(m_target);
        m_target->forceActiveFocus(Qt::PopupFocusReason);
        return;
    }
    forget(m_target);
    // Whatever hides the panel may show the opener's screen just after.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_previous && m_previous->isVisible() && (!m_target || !m_target->isVisible()))
                m_previous->forceActiveFocus(Qt::PopupFocusReason);
            m_previous = nullptr;
        },
        Qt::QueuedConnection);
}

QQuickItem *PanelFocus::current()
{
    const auto &panels = openPanels();
    const auto open = std::find_if(panels.rbegin(), panels.rend(),
                                   [](const QPointer<QQuickItem> &panel) { return panel && panel->isVisible(); });
    return open == panels.rend() ? nullptr : open->data();
}

} // namespace platform
