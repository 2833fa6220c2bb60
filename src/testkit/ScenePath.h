#pragma once

#include <QQuickItem>
#include <QString>

namespace testkit {

// Resolves a widget path such as "CostCalculatorPanel/ScrollPanel/2/InfoPriceText"
// from a root item, segment by segment:
//  - a name segment matches the first descendant, depth-first in sibling order,
//    whose objectName equals it (hidden items included);
//  - a number segment k selects the k-th visible direct child, from 0.
struct ScenePathResult {
    QQuickItem *item = nullptr;
    QString error; // why nothing was found
};

ScenePathResult resolveScenePath(QQuickItem *root, const QString &path);

// The first descendant of item named objectName (depth-first, sibling order).
QQuickItem *findDescendantByName(QQuickItem *item, const QString &objectName);

// The path of names from root to item, for messages.
QString describeItem(QQuickItem *item);

} // namespace testkit
