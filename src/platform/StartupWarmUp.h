#pragma once

#include <QThread>

#include <memory>

namespace platform {

// Loads, on a worker thread, what the first frame will wait for and any
// thread may load: the font database and the image format plugins. The
// main thread meanwhile builds the engine and the QML thread loads types;
// whichever reaches that work second finds it done. Waits for the worker
// when destroyed.
class StartupWarmUp {
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp &) = delete;
    StartupWarmUp &operator=(const StartupWarmUp &) = delete;

private:
    std::unique_ptr<QThread> m_worker;
};

} // namespace platform
