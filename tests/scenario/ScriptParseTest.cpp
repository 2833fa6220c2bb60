/*
 * Runs parseScript on short texts and shows where each kind of mistake ends up. A line that cannot
 * be split into words becomes an error of the script and yields no command. A line that splits but
 * names no row, or has the wrong number of arguments, still yields a command, which carries the
 * problem as text.
 */
#include "scenario/ScenarioScript.h"

#include <gtest/gtest.h>

#include <string>

using namespace scenario;

namespace {

// A small table of its own, so the cases show the parser's rules, not today's commands.
const CommandRow kTable[] = {
    {"restart", 0, 0, "restart", Phase::Running, nullptr},
    {"type", 2, 2, "type PATH \"TEXT\"", Phase::Running, nullptr},
    {"sdk", 2, kNoMaximum, "sdk NETWORK WHAT …", Phase::BeforeLaunch, nullptr},
};

// An empty problem means that the command can run. With a problem, row may still be set: a wrong
// argument count keeps the row it found, an unknown name has none.
struct LineCase {
    const char *line;
    const char *row; // the row it resolves to, or nullptr
    const char *problem;
};

// The quotes decide the count: type Panel/Input "two words" has the two arguments its row wants,
// while the same line without quotes has three and gets the usage text.
const LineCase kLineCases[] = {
    {"restart", "restart", ""},
    {"restart now", "restart", "usage: restart"},
    {"restart # a comment is no argument", "restart", ""},
    {"type Panel/Input \"two words\"", "type", ""},
    {"type Panel/Input two words", "type", "usage: type PATH \"TEXT\""},
    {"type Panel/Input", "type", "usage: type PATH \"TEXT\""},
    {"sdk sandbox", "sdk", "usage: sdk NETWORK WHAT …"},
    {"sdk sandbox init", "sdk", ""},
    {"sdk sandbox load fails after 2.5", "sdk", ""},
    {"Restart", nullptr, "unknown command 'Restart'"},
    {"tap Button", nullptr, "unknown command 'tap'"},
    {"frobnicate 1 2 3", nullptr, "unknown command 'frobnicate'"},
};

TEST(ScriptParse, EachCommandFindsItsRowOrSaysWhyItCannotRun)
{
    for (const LineCase &c : kLineCases) {
        SCOPED_TRACE(c.line);
        const Script script = parseScript(QStringLiteral("t.scn"), QString::fromUtf8(c.line), kTable);
        ASSERT_TRUE(script.errors.isEmpty());
        // This has to stop the test on failure, as first() needs a list that is not empty.
        ASSERT_EQ(script.commands.size(), 1);
        const Command &command = script.commands.first();
        if (c.row) {
            ASSERT_NE(command.row, nullptr);
            EXPECT_STREQ(command.row->name, c.row);
        } else {
            EXPECT_EQ(command.row, nullptr);
        }
        EXPECT_EQ(command.problem.toStdString(), std::string(c.problem));
    }
}

TEST(ScriptParse, SyntaxErrorsAreTheScriptsAndLinesKeepTheirNumbers)
{
    const QString text = QStringLiteral("# heading\n\nrestart\r\ntype Input \"open\nrestart now  # why\r\n");
    const Script script = parseScript(QStringLiteral("t.scn"), text, kTable);

    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_EQ(script.errors.first().toStdString(), "4: a quoted text is not closed");
    ASSERT_EQ(script.commands.size(), 2);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[0].source.toStdString(), "restart");
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_EQ(script.commands[1].source.toStdString(), "restart now  # why");
    EXPECT_EQ(script.commands[1].problem.toStdString(), "usage: restart");
}

} // namespace
