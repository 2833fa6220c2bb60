#include "platform/Runtime.h"

#include "platform/Clock.h"
#include "platform/SceneComponent.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr int RealFrameMs = 16;
}

Runtime::Runtime(std::shared_ptr<Clock> clock, Mode mode)
    : m_clock(std::move(clock))
    , m_mode(mode)
{
    m_realTime.start();
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &Runtime::onRealFrame);
}

Runtime::~Runtime() = default;

int Runtime::after(QObject *owner, double seconds, Callback fn)
{
    const qint64 delayUs = std::isfinite(seconds) && seconds > 0 ? qint64(std::llround(seconds * 1e6)) : 0;
    const int id = m_nextId++;
    m_pending.push_back({id, m_nowUs + delayUs, QPointer<QObject>(owner), std::move(fn)});
    wake();
    return id;
}

void Runtime::cancel(int id)
{
    std::erase_if(m_pending, [id](const Pending &p) { return p.id == id; });
}

bool Runtime::isPending(int id) const
{
    return std::any_of(m_pending.begin(), m_pending.end(), [id](const Pending &p) { return p.id == id; });
}

int Runtime::pendingCount() const
{
    return int(m_pending.size());
}

void Runtime::registerComponent(SceneComponent *component)
{
    m_components.emplace_back(component);
    wake();
}

void Runtime::frame(qint64 dtUs)
{
    if (m_inFrame || m_stopped)
        return;
    m_inFrame = true;
    m_deltaUs = std::max<qint64>(0, dtUs);
    m_nowUs += m_deltaUs;
    if (m_mode == Mode::Manual) {
        if (auto *manual = dynamic_cast<ManualClock *>(m_clock.get()))
            manual->advanceMicroseconds(m_deltaUs);
    }
    runStarts();
    runUpdates();
    runDue();
    std::erase_if(m_components, [](const QPointer<SceneComponent> &c) { return c.isNull(); });
    m_inFrame = false;
}

void Runtime::advance(double seconds)
{
    qint64 remaining = std::isfinite(seconds) && seconds > 0 ? qint64(std::llround(seconds * 1e6)) : 0;
    do {
        const qint64 step = std::min(remaining, ManualFrameUs);
        frame(step);
        remaining -= step;
    } while (remaining > 0 && !m_stopped);
}

void Runtime::runStarts()
{
    // Components that start during this loop may activate others; those start too,
    // so the list may grow while it is walked.
    for (size_t i = 0; i < m_components.size(); ++i) { // NOLINT(modernize-loop-convert)
        SceneComponent *c = m_components[i];
        if (c && c->isAwake() && !c->isStarted() && !c->isDestroyed() && c->isActive())
            c->runStart();
    }
}

void Runtime::runUpdates()
{
    // An update may create components, which appends to the list.
    for (size_t i = 0; i < m_components.size(); ++i) { // NOLINT(modernize-loop-convert)
        SceneComponent *c = m_components[i];
        if (c && c->isStarted() && c->wantsUpdate() && !c->isDestroyed() && c->isActive())
            c->runUpdate();
    }
}

void Runtime::runDue()
{
    // Calls scheduled while running are due in a later frame at the earliest.
    std::vector<Pending> due;
    auto firstLater = std::stable_partition(m_pending.begin(), m_pending.end(),
                                            [this](const Pending &p) { return p.dueUs <= m_nowUs; });
    std::move(m_pending.begin(), firstLater, std::back_inserter(due));
    m_pending.erase(m_pending.begin(), firstLater);
    std::stable_sort(due.begin(), due.end(), [](const Pending &a, const Pending &b) { return a.dueUs < b.dueUs; });
    for (Pending &p : due) {
        if (p.owner && p.fn)
            p.fn();
    }
}

bool Runtime::hasFrameWork() const
{
    for (const auto &c : m_components) {
        if (!c || c->isDestroyed() || !c->isActive())
            continue;
        if ((c->isAwake() && !c->isStarted()) || (c->isStarted() && c->wantsUpdate()))
            return true;
    }
    return false;
}

void Runtime::wake()
{
    if (m_realFrames && !m_stopped)
        scheduleNextRealFrame();
}

void Runtime::startRealFrames()
{
    m_realFrames = true;
    m_realTime.restart();
    m_nowUs = 0;
    scheduleNextRealFrame();
}

void Runtime::stop()
{
    m_stopped = true;
    m_frameTimer.stop();
}

void Runtime::scheduleNextRealFrame()
{
    qint64 waitMs = -1;
    if (hasFrameWork()) {
        waitMs = RealFrameMs;
    } else if (!m_pending.empty()) {
        qint64 earliest = m_pending.front().dueUs;
        for (const Pending &p : m_pending)
            earliest = std::min(earliest, p.dueUs);
        const qint64 nowUs = m_realTime.nsecsElapsed() / 1000;
        waitMs = std::clamp<qint64>((earliest - nowUs + 999) / 1000, 0, 60'000);
    }
    if (waitMs < 0) {
        m_frameTimer.stop();
        return;
    }
    if (!m_frameTimer.isActive() || m_frameTimer.remainingTime() > waitMs)
        m_frameTimer.start(int(waitMs));
}

void Runtime::onRealFrame()
{
    const qint64 nowUs = m_realTime.nsecsElapsed() / 1000;
    frame(nowUs - m_nowUs);
    scheduleNextRealFrame();
}

} // namespace platform
