#include "testkit/WalkChecks.h"

#include "platform/AppHost.h"
#include "testkit/ScenePath.h"

#include <QQuickWindow>

#include <algorithm>

namespace testkit {
namespace {

void collectNaN(QQuickItem *item, QStringList &found)
{
    if (!item->isVisible())
        return;
    if (item->metaObject()->indexOfProperty("text") >= 0) {
        const QString text = item->property("text").toString();
        if (text.contains(QLatin1String("NaN")))
            found.append(QStringLiteral("'%1' shows \"%2\"").arg(describeItem(item), text));
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectNaN(child, found);
}

} // namespace

QStringList NoNaNShownCheck::problems(platform::AppHost &host)
{
    QStringList found;
    if (host.isRunning())
        collectNaN(host.window()->contentItem(), found);
    return found;
}

NoUnexpectedWarningCheck::NoUnexpectedWarningCheck(const QStringList &expectedPatterns)
{
    for (const QString &pattern : expectedPatterns)
        m_expected.emplace_back(pattern);
}

QStringList NoUnexpectedWarningCheck::problems(platform::AppHost & /*host*/)
{
    const QStringList lines = m_log.warningLines();
    if (lines.size() < m_seen)
        m_seen = 0; // someone cleared the capture
    QStringList unexpected;
    for (qsizetype k = m_seen; k < lines.size(); ++k) {
        const QString &line = lines[k];
        const bool expected = std::any_of(m_expected.begin(), m_expected.end(),
                                          [&](const QRegularExpression &re) { return re.match(line).hasMatch(); });
        if (!expected)
            unexpected.append(QStringLiteral("warning: ") + line);
    }
    m_seen = lines.size();
    return unexpected;
}

} // namespace testkit
