#pragma once

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <vector>

class QQuickItem;

namespace testkit {

// Whether a press that went to taker reached control: taker is the control,
// lies inside it, or holds it (a label inside a button).
bool reaches(const QQuickItem *taker, const QQuickItem *control);

// Where a finger reaches control: see TouchScene::touchPoint.
enum class Touch {
    Reached,
    Covered,
    Outside
};

// The items under root in the order presses meet them, read once, for many
// presses tested on a scene that does not change meanwhile (a frame's
// controls, the points around one control). Branches holding nothing that
// takes a press are passed over, as no press can land in them.
class TouchScene {
public:
    explicit TouchScene(QQuickItem *root);

    // The item a press at scenePoint goes to first, as Qt Quick delivers it:
    // the topmost visible, enabled item there that takes touches, children
    // before their parent, higher z first, later siblings before earlier
    // ones; clipping items keep presses outside them from their children.
    // from (root when null) must lie under root; the search starts there.
    QQuickItem *touchedAt(QPointF scenePoint, const QQuickItem *from = nullptr) const;

    // Where a finger reaches control, within bounds (scene coordinates), of
    // the presses that start at from (root when null): its centre, or where
    // something lies there (a field on a row's face), a part of it that
    // shows. Covered: no part does, and point is the centre of what lies
    // within bounds; Outside: nothing of it lies within bounds.
    Touch touchPoint(QQuickItem *control, const QRectF &bounds, QPointF &point, const QQuickItem *from = nullptr) const;

private:
    struct Node {
        QQuickItem *item = nullptr;
        int end = 0;              // one past the last node of this item's branch
        bool takes = false;       // takes presses (a text only on a link)
        bool branchTakes = false; // this item or one under it takes presses
        bool isText = false;
        QTransform fromScene; // scene to item coordinates, as mapFromScene maps
    };

    int add(QQuickItem *item);
    QQuickItem *hit(int node, QPointF scenePoint) const;

    // Visible, enabled items, each followed by its branch, children top first.
    std::vector<Node> m_nodes;
    QHash<const QQuickItem *, int> m_index;
};

// One press tested on the scene as it stands (see TouchScene).
QQuickItem *touchedAt(QQuickItem *root, QPointF scenePoint);
Touch touchPoint(QQuickItem *root, QQuickItem *control, const QRectF &bounds, QPointF &point);

} // namespace testkit
