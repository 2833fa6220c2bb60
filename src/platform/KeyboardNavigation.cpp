#include "platform/KeyboardNavigation.h"

#include "platform/PanelFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace platform {
namespace {

bool pressesButton(QQuickItem *focused, const QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && focused
        && focused->inherits("QQuickAbstractButton");
}

// Moves the focus to the next control of panel in the focus chain; false when
// panel has none.
bool tabWithin(QQuickItem *panel, QQuickItem *from, bool forward)
{
    QQuickItem *item = from;
    // The chain is a ring through the whole window; once round is enough.
    for (int step = 0; step < 10000; ++step) {
        item = item->nextItemInFocusChain(forward);
        if (!item || item == from)
            return false;
        if (panel->isAncestorOf(item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Scrolls every list that holds item so that item shows whole, as little as
// that takes; a field reached with Tab never stays below the visible part.
void revealInLists(QQuickItem *item)
{
    for (QQuickItem *view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        auto *content = view->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        for (QQuickItem *each = item; each && each != view; each = each->parentItem())
            each->ensurePolished();
        const QRectF rect = item->mapRectToItem(content, item->boundingRect());
        const qreal top = view->property("contentY").toReal();
        const qreal origin = view->property("originY").toReal();
        const qreal last = origin + std::max(0.0, view->property("contentHeight").toReal() - view->height());
        qreal wanted = top;
        if (rect.bottom() > top + view->height())
            wanted = rect.bottom() - view->height();
        if (rect.top() < wanted)
            wanted = rect.top();
        wanted = std::clamp(wanted, origin, last);
        if (wanted != top)
            view->setProperty("contentY", wanted);
        item = view;
    }
}

} // namespace

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *window = qobject_cast<QQuickWindow *>(watched);
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (pressesButton(focused, key)) {
        QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
        QCoreApplication::sendEvent(focused, &space);
        return true;
    }
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || event->type() != QEvent::KeyPress || !focused
        || (key->modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    // Once the window has moved the focus, show where it went.
    QMetaObject::invokeMethod(
        window, [window] { revealInLists(window->activeFocusItem()); }, Qt::QueuedConnection);
    QQuickItem *panel = PanelFocus::current();
    if (!panel)
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    return tabWithin(panel, focused, forward);
}

} // namespace platform
