/*
 * Compares the command table with itself and with the README, so that a command added, renamed or
 * moved to another phase makes a test fail until the documentation follows. The README is read
 * from the path in CANDLE_README_PATH, cut down to one section, and the texts between its
 * backticks are matched with the rows. Both sides are sorted first, so order is free, but a
 * missing, extra or doubled entry still shows.
 */
#include "scenario/ScenarioCommands.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace scenario;

namespace {

// The result runs from the newline before the heading up to the next level-two heading or the end
// of the text. An empty result means either an unreadable file or an absent heading, so callers
// check for it.
QString readmeSection(const QString &heading)
{
    QFile file(QStringLiteral(CANDLE_README_PATH));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (start < 0)
        return QString();
    // Starting one past the match skips the heading just found; otherwise the section would always
    // be empty.
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QStringList codeSpans(const QString &text)
{
    static const QRegularExpression span(QStringLiteral("`([^`]+)`"));
    QStringList spans;
    // A pipe inside a table cell has to be written as \| in the README; the backslash is dropped
    // so that the span equals the usage text.
    for (const QRegularExpressionMatch &match : span.globalMatch(text))
        spans.append(match.captured(1).replace(QStringLiteral("\\|"), QStringLiteral("|")));
    return spans;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(CommandTable, RowsHaveDistinctNamesAndUsagesThatStartWithThem)
{
    QSet<QString> names;
    for (const CommandRow &row : commandTable()) {
        const QString name = QString::fromUtf8(row.name);
        const QString usage = QString::fromUtf8(row.usage);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(names.contains(name));
        names.insert(name);
        // The space is part of the check: for a row named tap, a usage of "tapAll X" must not
        // pass.
        EXPECT_TRUE(usage == name || usage.startsWith(name + QLatin1Char(' ')));
        EXPECT_GE(row.minArgs, 0);
        EXPECT_TRUE(row.maxArgs == kNoMaximum || row.maxArgs >= row.minArgs);
        EXPECT_NE(row.handler, nullptr);
        // Addresses are compared, so the lookup has to return the table's own row and not an equal
        // one.
        EXPECT_EQ(findCommand(commandTable(), name), &row);
    }
}

// The first column of the README's command table lists every usage text, and
// nothing else.
TEST(CommandTable, ReadmeListsEveryCommandAsItsUsage)
{
    const QString section = readmeSection(QStringLiteral("Scenarios"));
    ASSERT_FALSE(section.isEmpty()) << "no Scenarios section in " << CANDLE_README_PATH;
    QStringList documented;
    for (const QString &line : section.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("| `")))
            continue;
        const qsizetype cellEnd = line.indexOf(QStringLiteral("` |"));
        ASSERT_GT(cellEnd, 0) << line.toStdString();
        // The extra character keeps the closing backtick, without which codeSpans would not match
        // the cell's last span.
        documented += codeSpans(line.left(cellEnd + 1));
    }
    QStringList usages;
    for (const CommandRow &row : commandTable())
        usages.append(QString::fromUtf8(row.usage));
    EXPECT_EQ(sorted(documented).join(QLatin1Char('\n')).toStdString(),
              sorted(usages).join(QLatin1Char('\n')).toStdString());
}

// "`culture`, `utc`, … lines before any other command apply before the first launch."
TEST(CommandTable, ReadmeNamesTheCommandsThatRunBeforeLaunch)
{
    const QString section = readmeSection(QStringLiteral("Scenarios"));
    const QString phrase = QStringLiteral(" lines before any other command apply");
    const qsizetype at = section.indexOf(phrase);
    ASSERT_GE(at, 0) << "the README no longer says which lines apply before the first launch";
    // Only names between the last blank line and the phrase count, so code spans elsewhere in the
    // section do no harm.
    const qsizetype paragraph = section.lastIndexOf(QStringLiteral("\n\n"), at);
    const QStringList documented = codeSpans(section.mid(paragraph, at - paragraph));
    QStringList beforeLaunch;
    for (const CommandRow &row : commandTable()) {
        if (row.phase == Phase::BeforeLaunch)
            beforeLaunch.append(QString::fromUtf8(row.name));
    }
    EXPECT_EQ(sorted(documented).join(QLatin1Char(' ')).toStdString(),
              sorted(beforeLaunch).join(QLatin1Char(' ')).toStdString());
}

} // namespace
