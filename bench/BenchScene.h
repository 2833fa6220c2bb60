#pragma once

// The real scene offscreen, with in-memory preferences and a temporary data
// folder, for benchmarks that act through scene paths. On the manual clock
// (the default) every screen is made with the scene, as in tests; on the real
// clock the scene starts as the running app does and is given 1.5 s to settle
// (the screens it makes after its first frame, the test ads it shows).
// One scene is open at a time (the platform is one per process): openScene<S>()
// closes whatever other scene is open before it builds S.

#include "platform/AppHost.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "testkit/SceneDriver.h"

#include <QTemporaryDir>

#include <memory>
#include <typeinfo>

struct BenchScene {
    QTemporaryDir dataFolder;
    std::unique_ptr<platform::AppHost> host;
    std::unique_ptr<testkit::SceneDriver> driver;

    explicit BenchScene(platform::Runtime::Mode clock = platform::Runtime::Mode::Manual);
    virtual ~BenchScene();
    BenchScene(const BenchScene &) = delete;
    BenchScene &operator=(const BenchScene &) = delete;

    template <class T>
    T *component() const
    {
        return host->scene().findComponent<T>(true);
    }
    QQuickItem *find(const QString &path) const { return driver->find(path); }

    // Taps path and stops the run with its reason when the tap cannot be made.
    void tap(const QString &path);

    // Seconds from the start of act until the window has shown the frame that
    // follows it (a frame already shown during act counts).
    double secondsToFrame(const std::function<void()> &act);
};

namespace bench {

// The open scene, replaced by a fresh one when there is none or it is of another type.
BenchScene *&openSceneSlot();
void closeScene();

template <class S>
S &openScene()
{
    BenchScene *&slot = openSceneSlot();
    if (slot && typeid(*slot) == typeid(S))
        return static_cast<S &>(*slot);
    closeScene();
    auto *scene = new S();
    slot = scene;
    return *scene;
}

// A fresh S every call: for figures of what happens once per launch.
template <class S>
S &freshScene()
{
    closeScene();
    auto *scene = new S();
    openSceneSlot() = scene;
    return *scene;
}

// The body of main() for the scene benchmarks: the application object
// (offscreen unless QT_QPA_PLATFORM says otherwise), the run, the tear-down.
int runSceneBenchmarks(int argc, char **argv);

} // namespace bench
