#pragma once

// The real scene offscreen, on the manual clock, with in-memory preferences
// and a temporary data folder, for benchmarks that act through scene paths.

#include "platform/AppHost.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "platform/Scene.h"
#include "platform/UrlOpener.h"
#include "scene/SceneModules.h"
#include "testkit/SceneDriver.h"

#include <QTemporaryDir>

#include <memory>

struct BenchScene {
    QTemporaryDir dataFolder;
    std::unique_ptr<platform::AppHost> host;
    std::unique_ptr<testkit::SceneDriver> driver;

    BenchScene()
    {
        platform::AppHost::Options options = scene::hostOptions();
        options.dataFolder = dataFolder.path();
        options.locale = QLocale(QStringLiteral("en_US"));
        options.clockMode = platform::Runtime::Mode::Manual;
        options.clock = std::make_shared<platform::ManualClock>();
        options.preferences = std::make_shared<platform::MemoryPreferenceStore>();
        options.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        options.reachability = std::make_shared<platform::SwitchReachability>();
        host = std::make_unique<platform::AppHost>(std::move(options));
        QString error;
        if (!host->launch(&error))
            qFatal("scene did not load: %s", qPrintable(error));
        driver = std::make_unique<testkit::SceneDriver>(*host);
        driver->settle();
    }

    // Tears the scene down before the application object goes.
    void close()
    {
        driver.reset();
        host.reset();
    }

    template <class T>
    T *component() const
    {
        return host->scene().findComponent<T>(true);
    }
    QQuickItem *find(const QString &path) const { return driver->find(path); }
};
