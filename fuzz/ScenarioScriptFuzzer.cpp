// The scenario file parser, on its own: any text splits into commands and
// errors without crashing, and every command and error names a line of it.
#include "scenario/ScenarioScript.h"

#include <QString>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const scenario::Script script = scenario::parseScript(QStringLiteral("fuzz.scn"), text);

    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    int previous = 0;
    for (const scenario::Command &command : script.commands) {
        if (command.line <= previous || command.line > lines)
            std::abort();
        if (command.args.size() != command.quoted.size())
            std::abort();
        if (!command.row && command.problem.isEmpty())
            std::abort(); // an unknown command always says why it cannot run
        previous = command.line;
    }
    for (const QString &error : script.errors) {
        bool numbered = false;
        const int line = error.section(QLatin1Char(':'), 0, 0).toInt(&numbered);
        if (!numbered || line < 1 || line > lines)
            std::abort();
    }
    return 0;
}
