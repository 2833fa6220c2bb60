#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Clock;
class SceneComponent;

// Drives the frame loop: first-frame and per-frame hooks of scene components,
// routines resumed after some seconds of running time and one-shot delayed calls.
// Running time counts from the launch. With a manual clock it moves only through
// advance(); otherwise it follows the real time and frames run from a timer.
class Runtime final : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Real,
        Manual
    };

    Runtime(std::shared_ptr<Clock> clock, Mode mode);
    ~Runtime() override;

    Mode mode() const { return m_mode; }
    Clock &clock() const { return *m_clock; }

    // Seconds of running time since the launch, and the length of the current frame.
    double time() const { return double(m_nowUs) / 1e6; }
    double deltaTime() const { return double(m_deltaUs) / 1e6; }

    // Calls fn once, on the first frame at or after `seconds` of running time from
    // now, unless owner has been destroyed by then. Returns an id for cancel().
    using Callback = std::function<void()>;
    int after(QObject *owner, double seconds, Callback fn);
    void cancel(int id);
    bool isPending(int id) const;
    int pendingCount() const;

    void registerComponent(SceneComponent *component);
    // A component became active, or asked for per-frame updates: wake the loop.
    void wake();

    // One frame of dt microseconds (0 runs first-frame hooks and due calls only).
    void frame(qint64 dtUs);
    // Manual mode: run frames until `seconds` of running time have passed.
    void advance(double seconds);
    static constexpr qint64 ManualFrameUs = 1'000'000 / 30;

    // Real mode: start the frame timer.
    void startRealFrames();
    void stop();

private:
    struct Pending {
        int id;
        qint64 dueUs;
        QPointer<QObject> owner;
        Callback fn;
    };

    void runStarts();
    void runUpdates();
    void runDue();
    void scheduleNextRealFrame();
    void onRealFrame();
    bool hasFrameWork() const;

    std::shared_ptr<Clock> m_clock;
    Mode m_mode;
    qint64 m_nowUs = 0;
    qint64 m_deltaUs = 0;
    int m_nextId = 1;
    std::vector<Pending> m_pending;
    std::vector<QPointer<SceneComponent>> m_components;
    QElapsedTimer m_realTime;
    QTimer m_frameTimer;
    bool m_realFrames = false;
    bool m_inFrame = false;
    bool m_stopped = false;
};

} // namespace platform
