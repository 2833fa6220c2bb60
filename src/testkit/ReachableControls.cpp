#include "testkit/ReachableControls.h"

#include "platform/SceneComponent.h"
#include "testkit/ScenePath.h"
#include "testkit/TouchTarget.h"

#include <QQuickWindow>
#include <QStringList>

#include <algorithm>

namespace testkit {
namespace {

bool hasSignal(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfSignal(signature) >= 0;
}

bool hasProperty(const QObject *object, const char *name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

bool kindOf(const QQuickItem *item, ControlKind &kind)
{
    if (hasSignal(item, "activated(int)")) {
        kind = ControlKind::Dropdown;
        return true;
    }
    if (hasSignal(item, "clicked()")) {
        kind = ControlKind::Button;
        return true;
    }
    if (hasProperty(item, "readOnly") && hasProperty(item, "text")) {
        kind = ControlKind::TextInput;
        return !item->property("readOnly").toBool();
    }
    return false;
}

bool isWithin(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i == ancestor)
            return true;
    }
    return false;
}

QQuickItem *scrollingAncestor(QQuickItem *item)
{
    for (QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (i->inherits("QQuickFlickable"))
            return i;
    }
    return nullptr;
}

// A person reaches a control in a scrolling list by putting a finger on the
// list and scrolling; elsewhere the control itself must be under the finger.
bool reachable(const TouchScene &scene, QQuickItem *root, QQuickItem *control)
{
    const QRectF window(QPointF(0, 0), root->window() ? QSizeF(root->window()->size()) : root->size());
    const QPointF centre = control->mapToScene(QRectF(QPointF(), control->size()).center());
    QPointF point;
    if (scene.touchPoint(control, window, point) == Touch::Reached)
        return true;
    QQuickItem *list = scrollingAncestor(control);
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return false;
    // Scrolled to, it must show: nothing of its own list may cover it.
    const QRectF anywhere(-1e9, -1e9, 2e9, 2e9);
    if (scene.touchPoint(control, anywhere, point, content) != Touch::Reached)
        return false;
    const QRectF view = list->mapRectToScene(QRectF(QPointF(), list->size())).intersected(window);
    if (view.isEmpty())
        return false;
    const QPointF onList(std::clamp(centre.x(), view.left(), view.right() - 1),
                         std::clamp(centre.y(), view.top(), view.bottom() - 1));
    const QQuickItem *hit = scene.touchedAt(onList);
    return hit && isWithin(hit, list);
}

void collect(const TouchScene &scene, QQuickItem *root, QQuickItem *item, QList<ReachableControl> &found)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    ControlKind kind = ControlKind::Button;
    if (kindOf(item, kind)) {
        if (reachable(scene, root, item))
            found.append({kind, item});
        if (kind != ControlKind::Button)
            return; // an input's or dropdown's inner parts are its own
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(scene, root, child, found);
}

int visibleIndex(const QQuickItem *parent, const QQuickItem *child)
{
    int index = 0;
    const QList<QQuickItem *> children = parent->childItems();
    for (const QQuickItem *sibling : children) {
        if (sibling == child)
            return index;
        index += sibling->isVisible() ? 1 : 0;
    }
    return -1;
}

} // namespace

QList<ReachableControl> reachableControls(QQuickItem *root)
{
    QList<ReachableControl> found;
    if (!root)
        return found;
    // The scene as the last frame drew it: SceneDriver::settle draws every
    // frame it runs, so layouts stand where a person sees them.
    const TouchScene scene(root);
    collect(scene, root, root, found);
    return found;
}

QString pathTo(QQuickItem *root, QQuickItem *item)
{
    QList<QQuickItem *> chain;
    for (QQuickItem *i = item; i && i != root; i = i->parentItem())
        chain.prepend(i);
    if (chain.isEmpty() || chain.first()->parentItem() != root)
        return QString();
    // From each point, jump by name to the deepest item on the way that the
    // name finds; where no name does, step down by visible position.
    QStringList segments;
    QQuickItem *at = root;
    for (qsizetype next = 0; next < chain.size();) {
        qsizetype jump = -1;
        for (qsizetype k = chain.size() - 1; k >= next && jump < 0; --k) {
            const QString name = chain[k]->objectName();
            if (!name.isEmpty() && findDescendantByName(at, name) == chain[k])
                jump = k;
        }
        if (jump >= 0) {
            segments.append(chain[jump]->objectName());
        } else {
            jump = next;
            segments.append(QString::number(visibleIndex(at, chain[jump])));
        }
        at = chain[jump];
        next = jump + 1;
    }
    // Paths read best from the screen they act on.
    for (QQuickItem *screen : chain) {
        if (!qobject_cast<platform::SceneComponent *>(screen) || screen->objectName().isEmpty()
            || screen->objectName() == segments.first())
            continue;
        const QStringList named = QStringList{screen->objectName()} + segments;
        if (resolveScenePath(root, named.join(QLatin1Char('/'))).item == item)
            segments = named;
        break;
    }
    return segments.join(QLatin1Char('/'));
}

} // namespace testkit
