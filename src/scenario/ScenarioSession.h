#pragma once

#include "scenario/ScenarioScript.h"

#include "platform/Log.h"

#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>

#include <memory>

namespace platform {
class AppHost;
class ManualClock;
class Scene;
class PreferenceStore;
class RecordingUrlOpener;
class SwitchReachability;
namespace adsdk {
class SandboxScript;
}
} // namespace platform

namespace testkit {
class SceneDriver;
}

namespace scenario {

// The state of one scenario file: its data folder, clock, services and the app.
// Runs the commands in order; each one reaches its handler through its row of
// the command table (ScenarioCommands.cpp).
class Session {
public:
    // Exports go to documentsDir, never to the user's documents folder.
    // Relative screenshot paths are taken from screenshotsDir.
    Session(QTextStream &out, const Script &script, QString dataDir, QString documentsDir, QString screenshotsDir);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    Outcome run();

    // Handlers of the command table. The parser has already checked the
    // number of arguments; Running commands find the app launched.
    void doTap(const Command &c);
    void doPress(const Command &c);
    void doRelease(const Command &c);
    void doType(const Command &c);
    void doKey(const Command &c);
    void doKeys(const Command &c);
    void doSet(const Command &c);
    void doSelect(const Command &c);
    void doAdvance(const Command &c);
    void doUtc(const Command &c);
    void doOnline(const Command &c);
    void doCulture(const Command &c);
    void doLanguage(const Command &c);
    void doPref(const Command &c);
    void doExpectPref(const Command &c);
    void doWindow(const Command &c);
    void doSdk(const Command &c);
    void doAds(const Command &c);
    void doRestart(const Command &c);
    void doExpect(const Command &c);
    void doExpectVisible(const Command &c);
    void doExpectHidden(const Command &c);
    void doExpectFocus(const Command &c);
    void doExpectEditable(const Command &c);
    void doExpectReadonly(const Command &c);
    void doExpectHeight(const Command &c);
    void doExpectWhole(const Command &c);
    void doExpectLog(const Command &c);
    void doExpectDevlog(const Command &c);
    void doExpectUrl(const Command &c);
    void doExpectFile(const Command &c);
    void doExpectClipboard(const Command &c);
    void doScreenshot(const Command &c);

private:
    bool ensureLaunched();
    bool launch();
    QString preferencesPath() const;
    platform::PreferenceStore &preferences();

    void fail(int line, const QString &source, const QString &message);
    void fail(const QString &message); // for the command being run
    void expectation(bool ok, const QString &expected, const QString &got);
    void action(const QString &error); // fails with the driver's reason, if any
    bool intArg(const QString &text, int &value);

    void applyAdOverrides(platform::Scene &scene) const;

    void expectVisibility(const Command &c, bool wanted);
    void expectEditable(const Command &c, bool wanted);

    QTextStream &m_out;
    const Script &m_script;
    QString m_dataDir;
    QString m_documentsDir;
    QString m_screenshotsDir;
    std::shared_ptr<platform::ManualClock> m_clock;
    std::shared_ptr<platform::RecordingUrlOpener> m_urls;
    std::shared_ptr<platform::SwitchReachability> m_reachability;
    // Kept across restarts, as the clock is: how the sandbox ad networks answer,
    // and the ad manager's scene values that ads lines override.
    std::shared_ptr<platform::adsdk::SandboxScript> m_adScript;
    QList<QPair<QByteArray, QVariant>> m_adOverrides;
    QLocale m_locale;
    // The system's UI language the app starts with; English unless a language line says.
    QStringList m_uiLanguages{QStringLiteral("en")};
    QSize m_windowSize{412, 915};
    platform::LogCapture m_log;
    std::unique_ptr<platform::PreferenceStore> m_offlinePreferences;
    std::unique_ptr<platform::AppHost> m_host;
    std::unique_ptr<testkit::SceneDriver> m_driver;
    QStringList m_unchecked;
    const Command *m_command = nullptr;
    Outcome m_outcome;
};

} // namespace scenario
