#pragma once

#include "platform/Runtime.h"

#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;
class QQmlEngine;
class QQuickWindow;

namespace platform {

namespace adsdk {
class SandboxScript;
}

class Clock;
class Platform;
class PreferenceStore;
class Reachability;
class Scene;
class UrlOpener;

// One run of the app: builds the platform, loads the scene into its window,
// wakes its components and drives frames; quit() tears it all down as a real
// exit would, so a later launch() starts from nothing held in memory.
class AppHost {
public:
    struct Options {
        QString dataFolder;      // empty: the standard data folder
        QString documentsFolder; // empty: the user's documents folder
        QLocale locale;          // number culture
        // The system's UI languages, most preferred first; empty: English.
        // A language chosen in settings goes before them.
        QStringList uiLanguages;
        Runtime::Mode clockMode = Runtime::Mode::Real;
        std::shared_ptr<Clock> clock; // kept across launches by the caller
        std::shared_ptr<PreferenceStore> preferences;
        std::shared_ptr<UrlOpener> urlOpener;
        std::shared_ptr<Reachability> reachability;
        std::shared_ptr<adsdk::SandboxScript> adScript; // kept across launches by the caller
        QUrl sceneUrl;
        // Registers the QML types the scene uses; runs before every load.
        std::function<void()> registerTypes;
        QSize windowSize{412, 915};
        // Runs once the scene is awake, before its first frame (tests watch start-up through it).
        std::function<void(Scene &)> beforeFirstFrame;
    };

    explicit AppHost(Options options);
    ~AppHost();
    AppHost(const AppHost &) = delete;
    AppHost &operator=(const AppHost &) = delete;

    // Returns false, with the reason in error, when the scene cannot be loaded.
    bool launch(QString *error = nullptr);
    void quit();
    bool isRunning() const { return m_window != nullptr; }

    Platform &platform() const { return *m_platform; }
    Scene &scene() const { return *m_scene; }
    QQuickWindow *window() const { return m_window; }
    QQmlEngine *engine() const { return m_engine.get(); }

    QImage screenshot() const;

private:
    Options m_options;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root; // the scene's root object, the window
    std::unique_ptr<Scene> m_scene;
    QQuickWindow *m_window = nullptr;
};

} // namespace platform
