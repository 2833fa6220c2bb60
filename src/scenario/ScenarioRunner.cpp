#include "scenario/ScenarioRunner.h"

#include "platform/AppHost.h"
#include "scene/SceneModules.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "testkit/SceneDriver.h"
#include "platform/UrlOpener.h"

#include <QDir>
#include <QQuickWindow>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace scenario {

using namespace platform;
using namespace testkit;

// The state of one scenario file: its data folder, clock, services and the app.
class ScenarioRunner::Session {
public:
    Session(QTextStream &out, const Script &script, QString dataDir)
        : m_out(out)
        , m_script(script)
        , m_dataDir(std::move(dataDir))
        , m_clock(std::make_shared<ManualClock>())
        , m_urls(std::make_shared<RecordingUrlOpener>())
        , m_reachability(std::make_shared<SwitchReachability>())
        , m_locale(QLocale(QStringLiteral("en_US")))
    {
    }

    ~Session()
    {
        m_driver.reset();
        m_host.reset();
    }

    Outcome run()
    {
        for (const QString &error : m_script.errors) {
            const QString line = error.section(QLatin1Char(':'), 0, 0);
            fail(line.toInt(), QString(), error.section(QLatin1Char(':'), 1).trimmed());
        }
        for (const Command &command : m_script.commands) {
            m_command = &command;
            if (!isPreStart(command.name) && !ensureLaunched())
                break;
            execute(command);
        }
        m_command = nullptr;
        return m_outcome;
    }

private:
    using Handler = std::function<void(const Command &)>;

    static bool isPreStart(const QString &name)
    {
        return name == QLatin1String("culture") || name == QLatin1String("utc")
            || name == QLatin1String("online") || name == QLatin1String("pref")
            || name == QLatin1String("window");
    }

    bool ensureLaunched()
    {
        if (m_host)
            return true;
        return launch();
    }

    bool launch()
    {
        AppHost::Options options = scene::hostOptions();
        options.dataFolder = m_dataDir;
        options.locale = m_locale;
        options.clockMode = Runtime::Mode::Manual;
        options.clock = m_clock;
        options.windowSize = m_windowSize;
        options.urlOpener = m_urls;
        options.reachability = m_reachability;
        options.preferences = std::make_shared<FilePreferenceStore>(preferencesPath());
        m_host = std::make_unique<AppHost>(std::move(options));
        m_driver = std::make_unique<SceneDriver>(*m_host);
        QString error;
        if (!m_host->launch(&error)) {
            fail(m_command ? m_command->line : 0, m_command ? m_command->source : QString(),
                 QStringLiteral("the app did not start: ") + error);
            m_driver.reset();
            m_host.reset();
            return false;
        }
        m_driver->settle();
        return true;
    }

    QString preferencesPath() const
    {
        return m_dataDir + QLatin1Char('/') + FilePreferenceStore::defaultFileName();
    }

    void fail(int line, const QString &source, const QString &message)
    {
        m_out << "FAIL " << m_script.file << ':' << line << ": ";
        if (!source.isEmpty())
            m_out << source << ": ";
        m_out << message << '\n';
        m_out.flush();
        ++m_outcome.failed;
    }

    void fail(const QString &message) { fail(m_command->line, m_command->source, message); }

    void expectation(bool ok, const QString &expected, const QString &got)
    {
        if (ok)
            ++m_outcome.passed;
        else
            fail(QStringLiteral("expected %1, got %2").arg(expected, got));
    }

    static QString quote(const QString &text)
    {
        QString escaped = text;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return QLatin1Char('"') + escaped + QLatin1Char('"');
    }

    bool arity(const Command &c, int count, const char *usage)
    {
        if (c.args.size() == count)
            return true;
        fail(QStringLiteral("usage: %1").arg(QLatin1String(usage)));
        return false;
    }

    void action(const QString &error)
    {
        if (!error.isEmpty())
            fail(error);
    }

    void execute(const Command &c)
    {
        static const std::map<QString, void (Session::*)(const Command &)> handlers = {
            {QStringLiteral("tap"), &Session::doTap},
            {QStringLiteral("press"), &Session::doPress},
            {QStringLiteral("release"), &Session::doRelease},
            {QStringLiteral("type"), &Session::doType},
            {QStringLiteral("select"), &Session::doSelect},
            {QStringLiteral("advance"), &Session::doAdvance},
            {QStringLiteral("utc"), &Session::doUtc},
            {QStringLiteral("online"), &Session::doOnline},
            {QStringLiteral("culture"), &Session::doCulture},
            {QStringLiteral("window"), &Session::doWindow},
            {QStringLiteral("pref"), &Session::doPref},
            {QStringLiteral("expect-pref"), &Session::doExpectPref},
            {QStringLiteral("restart"), &Session::doRestart},
            {QStringLiteral("expect"), &Session::doExpect},
            {QStringLiteral("expect-visible"), &Session::doExpectVisible},
            {QStringLiteral("expect-hidden"), &Session::doExpectHidden},
            {QStringLiteral("expect-editable"), &Session::doExpectEditable},
            {QStringLiteral("expect-readonly"), &Session::doExpectReadonly},
            {QStringLiteral("expect-log"), &Session::doExpectLog},
            {QStringLiteral("expect-devlog"), &Session::doExpectDevlog},
            {QStringLiteral("expect-url"), &Session::doExpectUrl},
            {QStringLiteral("screenshot"), &Session::doScreenshot},
        };
        const auto it = handlers.find(c.name);
        if (it == handlers.end()) {
            fail(QStringLiteral("unknown command '%1'").arg(c.name));
            return;
        }
        (this->*(it->second))(c);
    }

    void doTap(const Command &c)
    {
        if (arity(c, 1, "tap PATH"))
            action(m_driver->tap(c.args[0]));
    }
    void doPress(const Command &c)
    {
        if (arity(c, 1, "press PATH"))
            action(m_driver->press(c.args[0]));
    }
    void doRelease(const Command &c)
    {
        if (arity(c, 1, "release PATH"))
            action(m_driver->release(c.args[0]));
    }
    void doType(const Command &c)
    {
        if (arity(c, 2, "type PATH \"TEXT\""))
            action(m_driver->type(c.args[0], c.args[1]));
    }
    void doSelect(const Command &c)
    {
        if (arity(c, 2, "select PATH \"OPTION\""))
            action(m_driver->select(c.args[0], c.args[1]));
    }

    void doAdvance(const Command &c)
    {
        if (!arity(c, 1, "advance SECONDS"))
            return;
        bool ok = false;
        const double seconds = c.args[0].toDouble(&ok);
        if (!ok || seconds < 0) {
            fail(QStringLiteral("'%1' is not a number of seconds").arg(c.args[0]));
            return;
        }
        m_host->platform().runtime().advance(seconds);
        m_driver->settle();
    }

    void doUtc(const Command &c)
    {
        if (!arity(c, 1, "utc 2026-12-22T14:00:00"))
            return;
        QDateTime utc = QDateTime::fromString(c.args[0], Qt::ISODate);
        if (!utc.isValid()) {
            fail(QStringLiteral("'%1' is not a date and time").arg(c.args[0]));
            return;
        }
        if (utc.timeSpec() == Qt::LocalTime)
            utc.setTimeSpec(Qt::UTC);
        m_clock->setUtc(utc);
        if (m_driver)
            m_driver->settle();
    }

    void doOnline(const Command &c)
    {
        if (!arity(c, 1, "online on|off"))
            return;
        if (c.args[0] != QLatin1String("on") && c.args[0] != QLatin1String("off")) {
            fail(QStringLiteral("online takes on or off"));
            return;
        }
        m_reachability->setReachable(c.args[0] == QLatin1String("on"));
    }

    // Takes effect at the next launch: the number culture is read at start.
    void doCulture(const Command &c)
    {
        if (!arity(c, 1, "culture NAME"))
            return;
        const QLocale locale(c.args[0]);
        if (locale.name() != c.args[0] && c.args[0] != QLatin1String("C")) {
            fail(QStringLiteral("unknown culture '%1'").arg(c.args[0]));
            return;
        }
        m_locale = locale;
    }

    // The window size, now and for every later launch.
    void doWindow(const Command &c)
    {
        int width = 0;
        int height = 0;
        if (!arity(c, 2, "window WIDTH HEIGHT") || !intArg(c.args[0], width) || !intArg(c.args[1], height))
            return;
        if (width < 100 || height < 100) {
            fail(QStringLiteral("a window of %1 x %2 is too small to use").arg(width).arg(height));
            return;
        }
        m_windowSize = QSize(width, height);
        if (m_host && m_host->window()) {
            m_host->window()->resize(m_windowSize);
            m_driver->settle();
        }
    }

    PreferenceStore &preferences()
    {
        if (m_host && m_host->isRunning())
            return m_host->platform().preferences();
        if (!m_offlinePreferences)
            m_offlinePreferences = std::make_unique<FilePreferenceStore>(preferencesPath());
        return *m_offlinePreferences;
    }

    bool intArg(const QString &text, int &value)
    {
        bool ok = false;
        value = text.toInt(&ok);
        if (!ok)
            fail(QStringLiteral("'%1' is not a whole number").arg(text));
        return ok;
    }

    void doPref(const Command &c)
    {
        int value = 0;
        if (arity(c, 2, "pref KEY N") && intArg(c.args[1], value))
            preferences().setInt(c.args[0], value);
    }

    void doExpectPref(const Command &c)
    {
        int value = 0;
        if (!arity(c, 2, "expect-pref KEY N") || !intArg(c.args[1], value))
            return;
        const int got = preferences().getInt(c.args[0]);
        expectation(got == value, QString::number(value), QString::number(got));
    }

    void doRestart(const Command &c)
    {
        if (!arity(c, 0, "restart"))
            return;
        m_driver.reset();
        m_host.reset();
        launch();
    }

    void doExpect(const Command &c)
    {
        if (!arity(c, 2, "expect PATH \"TEXT\""))
            return;
        QString error;
        const QString got = m_driver->text(c.args[0], &error);
        if (!error.isEmpty())
            fail(error);
        else
            expectation(got == c.args[1], quote(c.args[1]), quote(got));
    }

    void expectVisibility(const Command &c, bool wanted)
    {
        if (!arity(c, 1, wanted ? "expect-visible PATH" : "expect-hidden PATH"))
            return;
        QString error;
        const bool visible = m_driver->isVisible(c.args[0], &error);
        if (!error.isEmpty())
            fail(error);
        else
            expectation(visible == wanted, wanted ? QStringLiteral("visible") : QStringLiteral("hidden"),
                        visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
    }
    void doExpectVisible(const Command &c) { expectVisibility(c, true); }
    void doExpectHidden(const Command &c) { expectVisibility(c, false); }

    void expectEditable(const Command &c, bool wanted)
    {
        if (!arity(c, 1, wanted ? "expect-editable PATH" : "expect-readonly PATH"))
            return;
        QString error;
        const bool editable = m_driver->isEditable(c.args[0], &error);
        if (!error.isEmpty())
            fail(error);
        else
            expectation(editable == wanted, wanted ? QStringLiteral("editable") : QStringLiteral("read-only"),
                        editable ? QStringLiteral("editable") : QStringLiteral("read-only"));
    }
    void doExpectEditable(const Command &c) { expectEditable(c, true); }
    void doExpectReadonly(const Command &c) { expectEditable(c, false); }

    void doExpectLog(const Command &c)
    {
        if (!arity(c, 1, "expect-log \"TEXT\""))
            return;
        QString error;
        const QString log = m_driver->text(QStringLiteral("DebugPanel/ErrorMessage"), &error);
        if (!error.isEmpty()) {
            fail(error);
            return;
        }
        const QStringList lines = log.split(QLatin1Char('\n'));
        expectation(lines.contains(c.args[0]), QStringLiteral("the debug log to have the line ") + quote(c.args[0]),
                    quote(log));
    }

    void doExpectDevlog(const Command &c)
    {
        if (!arity(c, 1, "expect-devlog \"TEXT\""))
            return;
        const QStringList lines = m_log.devLines();
        expectation(lines.contains(c.args[0]), QStringLiteral("the developer log to have the line ") + quote(c.args[0]),
                    lines.isEmpty() ? QStringLiteral("no developer log lines")
                                    : QStringLiteral("the lines ") + quote(lines.join(QLatin1Char('\n'))));
    }

    // Each expectation takes the next URL opened since the previous one.
    void doExpectUrl(const Command &c)
    {
        if (!arity(c, 1, "expect-url \"URL\""))
            return;
        m_unchecked.append(m_urls->takeOpened());
        if (m_unchecked.isEmpty()) {
            expectation(false, quote(c.args[0]), QStringLiteral("no URL opened"));
            return;
        }
        const QString got = m_unchecked.takeFirst();
        expectation(got == c.args[0], quote(c.args[0]), quote(got));
    }

    void doScreenshot(const Command &c)
    {
        if (!arity(c, 1, "screenshot FILE.png"))
            return;
        const QString target = QFileInfo(m_script.file).dir().absoluteFilePath(c.args[0]);
        QDir().mkpath(QFileInfo(target).absolutePath());
        m_driver->settle();
        const QImage image = m_host->screenshot();
        if (image.isNull() || !image.save(target))
            fail(QStringLiteral("could not save the screenshot to %1").arg(target));
    }

    QTextStream &m_out;
    const Script &m_script;
    QString m_dataDir;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<RecordingUrlOpener> m_urls;
    std::shared_ptr<SwitchReachability> m_reachability;
    QLocale m_locale;
    QSize m_windowSize{412, 915};
    LogCapture m_log;
    std::unique_ptr<PreferenceStore> m_offlinePreferences;
    std::unique_ptr<AppHost> m_host;
    std::unique_ptr<SceneDriver> m_driver;
    QStringList m_unchecked;
    const Command *m_command = nullptr;
    Outcome m_outcome;
};

Outcome ScenarioRunner::runFile(const QString &path, const QString &dataDir)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_out << "FAIL " << path << ":0: cannot read the scenario file\n";
        return {0, 1};
    }
    return runScript(parseScript(path, QString::fromUtf8(file.readAll())), dataDir);
}

Outcome ScenarioRunner::runScript(const Script &script, const QString &dataDir)
{
    std::unique_ptr<QTemporaryDir> temporary;
    QString folder = dataDir;
    if (folder.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        folder = temporary->path();
    } else {
        QDir().mkpath(folder);
    }
    Session session(m_out, script, folder);
    return session.run();
}

} // namespace scenario
