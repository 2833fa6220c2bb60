#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace scenario {

// One line of a scenario file: the command word and its arguments.
// Quoted arguments have their escapes (\" \\ \n) resolved.
struct Command {
    int line = 0;
    QString source;     // the line as written, without its comment
    QString name;
    QStringList args;
    QVector<bool> quoted; // per argument: was it written in double quotes
};

struct Script {
    QString file;
    QVector<Command> commands;
    QStringList errors; // "<line>: message" for lines that do not parse
};

Script parseScript(const QString &file, const QString &text);

// Splits one line into words; returns false with a message on an unterminated
// quote or an unknown escape.
bool splitLine(const QString &line, QStringList &words, QVector<bool> &quoted, QString &error);

} // namespace scenario
