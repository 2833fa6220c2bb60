#include "testkit/TouchTarget.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace testkit {
namespace {

bool hasOpenPopup(const QQuickItem *overlay)
{
    const QList<QQuickItem *> children = overlay->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) {
        return child->isVisible() && child->inherits("QQuickPopupItem");
    });
}

// Items that take mouse buttons yet let a press through: a text takes one
// only on a link (see linkAt), the window's overlay layer only while a popup
// is open on it.
bool mayTakeTouch(const QQuickItem *item)
{
    if (item->inherits("QQuickOverlay"))
        return hasOpenPopup(item);
    return (item->acceptedMouseButtons() & Qt::LeftButton) || item->acceptTouchEvents();
}

bool hasLinkAt(QQuickItem *text, QPointF local)
{
    QString link;
    QMetaObject::invokeMethod(text, "linkAt", Qt::DirectConnection, Q_RETURN_ARG(QString, link),
                              Q_ARG(qreal, local.x()), Q_ARG(qreal, local.y()));
    return !link.isEmpty();
}

// Children from the top of the drawing order down.
QList<QQuickItem *> topFirst(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    std::reverse(children.begin(), children.end());
    return children;
}

} // namespace

bool reaches(const QQuickItem *taker, const QQuickItem *control)
{
    return taker && (taker == control || control->isAncestorOf(taker) || taker->isAncestorOf(control));
}

TouchScene::TouchScene(QQuickItem *root)
{
    if (root)
        add(root);
}

int TouchScene::add(QQuickItem *item)
{
    if (!item->isVisible() || !item->isEnabled())
        return -1;
    const int at = int(m_nodes.size());
    m_index.insert(item, at);
    m_nodes.push_back({item, 0, mayTakeTouch(item), false, item->inherits("QQuickText")});
    bool branchTakes = m_nodes[std::size_t(at)].takes;
    for (QQuickItem *child : topFirst(item)) {
        const int added = add(child);
        branchTakes = branchTakes || (added >= 0 && m_nodes[std::size_t(added)].branchTakes);
    }
    Node &node = m_nodes[std::size_t(at)];
    node.branchTakes = branchTakes;
    if (branchTakes)
        node.fromScene = item->itemTransform(nullptr, nullptr).inverted();
    node.end = int(m_nodes.size());
    return at;
}

QQuickItem *TouchScene::hit(int index, QPointF scenePoint) const
{
    const Node &node = m_nodes[std::size_t(index)];
    if (!node.branchTakes)
        return nullptr;
    QQuickItem *item = node.item;
    const QPointF local = node.fromScene.map(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    for (int child = index + 1; child < node.end; child = m_nodes[std::size_t(child)].end) {
        if (QQuickItem *found = hit(child, scenePoint))
            return found;
    }
    const bool takes = node.takes && item->contains(local) && (!node.isText || hasLinkAt(item, local));
    return takes ? item : nullptr;
}

QQuickItem *TouchScene::touchedAt(QPointF scenePoint, const QQuickItem *from) const
{
    if (m_nodes.empty())
        return nullptr;
    const int start = from ? m_index.value(from, -1) : 0;
    return start < 0 ? nullptr : hit(start, scenePoint);
}

Touch TouchScene::touchPoint(QQuickItem *control, const QRectF &bounds, QPointF &point, const QQuickItem *from) const
{
    // An input's boundingRect() is its text's, not the field a finger sees.
    const QRectF inScene = control->mapRectToScene(QRectF(QPointF(), control->size()));
    const QRectF showing = inScene.intersected(bounds);
    if (showing.isEmpty())
        return Touch::Outside;
    point = showing.center();
    if (reaches(touchedAt(point, from), control))
        return Touch::Reached;
    constexpr int kSteps = 8;
    for (int ring = 1; ring <= kSteps; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                const QPointF candidate(showing.center().x() + dx * showing.width() / (2 * kSteps + 1),
                                        showing.center().y() + dy * showing.height() / (2 * kSteps + 1));
                if (reaches(touchedAt(candidate, from), control)) {
                    point = candidate;
                    return Touch::Reached;
                }
            }
        }
    }
    return Touch::Covered;
}

QQuickItem *touchedAt(QQuickItem *root, QPointF scenePoint)
{
    return TouchScene(root).touchedAt(scenePoint);
}

Touch touchPoint(QQuickItem *root, QQuickItem *control, const QRectF &bounds, QPointF &point)
{
    return TouchScene(root).touchPoint(control, bounds, point);
}

} // namespace testkit
