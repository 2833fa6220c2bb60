#include "engagement/OutboundLinks.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"

#include <QFile>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString readmeSection(const QString &heading)
{
    QFile file(QStringLiteral(CANDLE_README_PATH));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (start < 0)
        return QString();
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

TEST(OutboundLinks, EveryLinkIsADistinctHttpsAddress)
{
    QSet<QString> seen;
    for (const QString &link : OutboundLinks::all()) {
        SCOPED_TRACE(link.toStdString());
        const QUrl url(link, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_FALSE(url.host().isEmpty());
        EXPECT_FALSE(seen.contains(link));
        seen.insert(link);
    }
    EXPECT_FALSE(seen.isEmpty());
}

TEST(OutboundLinks, TheReadmeListsEveryLink)
{
    const QString section = readmeSection(QStringLiteral("Outbound links"));
    ASSERT_FALSE(section.isEmpty()) << "no Outbound links section in " << CANDLE_README_PATH;
    for (const QString &link : OutboundLinks::all())
        EXPECT_TRUE(section.contains(QLatin1Char('`') + link + QLatin1Char('`'))) << link.toStdString();
}

TEST(OutboundLinks, OpensOnlyTheTablesAddresses)
{
    struct Row {
        const char *url;
        const char *refusal; // null when opened
    };
    const std::string store = OutboundLinks::url(OutboundLinks::Link::AppStorePage).toStdString();
    const Row rows[] = {
        {store.c_str(), nullptr},
        {"", "not an https address"},
        {"   ", "not an https address"},
        {"http://wickwright.app", "not an https address"},
        {"javascript:alert(1)", "not an https address"},
        {"file:///etc/passwd", "not an https address"},
        {"https://", "not an https address"},
        {"https://example.com/elsewhere", "not one of the app's links"},
        {"https://wickwright.app/", "not one of the app's links"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.url);
        platform::LogCapture log;
        platform::RecordingUrlOpener opener;
        const QString url = QString::fromUtf8(row.url);
        const bool opened = OutboundLinks::open(opener, url);
        EXPECT_EQ(opened, row.refusal == nullptr);
        if (row.refusal) {
            EXPECT_TRUE(opener.opened().isEmpty());
            EXPECT_TRUE(
                log.hasDevLine(QStringLiteral("Refused to open \"%1\": %2").arg(url, QLatin1String(row.refusal))))
                << log.devLines().join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_EQ(opener.opened(), QStringList{url});
        }
    }
}

} // namespace
