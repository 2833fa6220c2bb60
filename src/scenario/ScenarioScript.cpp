/*
 * Turns scenario text into a list of commands without running them. parseScript goes line by line:
 * splitLine cuts the line into words, the first word is looked up in the table, and problemOf
 * checks the argument count against the row found. Bad lines do not stop the parsing, so one pass
 * collects the problems of the whole text.
 */
#include "scenario/ScenarioScript.h"

namespace scenario {

namespace {

QString problemOf(const Command &command)
{
    // This test comes first because the row is dereferenced below.
    if (!command.row)
        return QStringLiteral("unknown command '%1'").arg(command.name);
    const qsizetype count = command.args.size();
    const CommandRow &row = *command.row;
    // kNoMaximum turns off the upper bound. A row with minimum 1 and maximum 2 rejects three
    // arguments with its usage text.
    if (count < row.minArgs || (row.maxArgs != kNoMaximum && count > row.maxArgs))
        return QStringLiteral("usage: %1").arg(QString::fromUtf8(row.usage));
    return QString();
}

} // namespace

bool splitLine(const QString &line, QStringList &words, QVector<bool> &quoted, QString &error)
{
    words.clear();
    quoted.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        // A # starts a comment only where a word could begin: tap a#b # note gives the words tap
        // and a#b.
        if (i >= n || line[i] == QLatin1Char('#'))
            break;
        QString word;
        if (line[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (c != QLatin1Char('\\')) {
                    word.append(c);
                    continue;
                }
                // A backslash at the very end leaves closed false, so the line is reported as an
                // unclosed quote.
                if (i >= n)
                    break;
                const QChar e = line[i++];
                if (e == QLatin1Char('"') || e == QLatin1Char('\\'))
                    word.append(e);
                else if (e == QLatin1Char('n'))
                    word.append(QLatin1Char('\n'));
                else {
                    error = QStringLiteral("unknown escape \\%1").arg(e);
                    return false;
                }
            }
            if (!closed) {
                error = QStringLiteral("a quoted text is not closed");
                return false;
            }
            // The word is added even when it is empty, so "" passes an empty argument.
            words.append(word);
            quoted.append(true);
        } else {
            while (i < n && !line[i].isSpace())
                word.append(line[i++]);
            words.append(word);
            quoted.append(false);
        }
    }
    return true;
}

Script parseScript(const QString &file, const QString &text, std::span<const CommandRow> table)
{
    Script script;
    script.file = file;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString source = lines[index];
        if (source.endsWith(QLatin1Char('\r')))
            source.chop(1);
        QStringList words;
        QVector<bool> quoted;
        QString error;
        if (!splitLine(source, words, quoted, error)) {
            // Session::run splits this text at its first colon to get the line number back, so the
            // number must stay in front.
            script.errors.append(QStringLiteral("%1: %2").arg(index + 1).arg(error));
            continue;
        }
        if (words.isEmpty())
            continue;
        Command command;
        command.line = int(index + 1);
        command.source = source.trimmed();
        command.name = words.takeFirst();
        // Dropping the entry of the command word keeps quoted[i] in line with args[i].
        quoted.removeFirst();
        command.args = words;
        command.quoted = quoted;
        command.row = findCommand(table, command.name);
        command.problem = problemOf(command);
        script.commands.append(command);
    }
    return script;
}

} // namespace scenario
