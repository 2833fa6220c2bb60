#pragma once

#include <QString>

#include <span>

namespace scenario {

struct Command;
class Session;

// When a command may run. Leading BeforeLaunch lines run before the app starts,
// so the first launch sees them; a Running command launches the app first.
enum class Phase {
    BeforeLaunch,
    Running
};

// maxArgs of a command that takes any number of further arguments.
constexpr int kNoMaximum = -1;

// One row of the command table: all that the parser and the runner know of a
// command besides its handler's code.
struct CommandRow {
    const char *name;
    int minArgs;
    int maxArgs;       // kNoMaximum: no upper bound
    const char *usage; // UTF-8; the message "usage: …" when the arguments do not fit
    Phase phase;
    void (Session::*handler)(const Command &);
};

// Every command of the scenario language.
std::span<const CommandRow> commandTable();

// The row of table named name (exact spelling), or null.
const CommandRow *findCommand(std::span<const CommandRow> table, const QString &name);

} // namespace scenario
