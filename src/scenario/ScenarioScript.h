#pragma once

#include "scenario/ScenarioCommands.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace scenario {

// One line of a scenario file: the command word and its arguments.
// Quoted arguments have their escapes (\" \\ \n) resolved.
struct Command {
    int line = 0;
    QString source; // the line as written, trimmed (a trailing comment stays)
    QString name;
    QStringList args;
    QVector<bool> quoted;            // per argument: was it written in double quotes
    const CommandRow *row = nullptr; // its row of the command table; null when unknown
    QString problem;                 // why it cannot run as written (unknown, arguments do not fit), or empty
};

struct Script {
    QString file;
    QVector<Command> commands;
    QStringList errors; // "<line>: message" for lines that do not parse
};

// What running scripts gave: the expectations that held, and the failures.
struct Outcome {
    int passed = 0;
    int failed = 0;
};

// Splits the text into commands and looks each one up in table. A line that does
// not split is an error of the script; an unknown command or arguments that do
// not fit are the command's problem, reported when the runner reaches it.
Script parseScript(const QString &file, const QString &text, std::span<const CommandRow> table = commandTable());

// Splits one line into words; returns false with a message on an unterminated
// quote or an unknown escape.
bool splitLine(const QString &line, QStringList &words, QVector<bool> &quoted, QString &error);

} // namespace scenario
