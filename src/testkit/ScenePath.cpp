#include "testkit/ScenePath.h"

#include <QStringList>

namespace testkit {

QQuickItem *findDescendantByName(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = findDescendantByName(child, objectName))
            return found;
    }
    return nullptr;
}

namespace {
QQuickItem *visibleChild(QQuickItem *item, int index)
{
    int seen = 0;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (seen++ == index)
            return child;
    }
    return nullptr;
}
} // namespace

ScenePathResult resolveScenePath(QQuickItem *root, const QString &path)
{
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!root)
        return {nullptr, QStringLiteral("no scene is loaded")};
    if (segments.isEmpty())
        return {nullptr, QStringLiteral("empty path")};
    QQuickItem *current = root;
    QString walked;
    for (const QString &segment : segments) {
        bool isNumber = false;
        const int index = segment.toInt(&isNumber);
        QQuickItem *next =
            isNumber && index >= 0 ? visibleChild(current, index) : findDescendantByName(current, segment);
        if (!next) {
            const QString where =
                walked.isEmpty() ? QStringLiteral("the scene root") : QLatin1Char('\'') + walked + QLatin1Char('\'');
            const QString what = isNumber ? QStringLiteral("no visible child %1").arg(index)
                                          : QStringLiteral("nothing named '%1'").arg(segment);
            return {nullptr, what + QStringLiteral(" under ") + where};
        }
        current = next;
        walked += (walked.isEmpty() ? QString() : QStringLiteral("/")) + segment;
    }
    return {current, QString()};
}

QString describeItem(QQuickItem *item)
{
    QStringList names;
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->objectName().isEmpty())
            names.prepend(i->objectName());
    }
    return names.join(QLatin1Char('/'));
}

} // namespace testkit
