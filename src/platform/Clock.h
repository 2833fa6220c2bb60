#pragma once

#include <QDateTime>

namespace platform {

// Wall-clock time (UTC and local). Running time belongs to the Runtime.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime utcNow() const = 0;
    QDateTime localNow() const { return utcNow().toLocalTime(); }
};

class RealClock final : public Clock {
public:
    QDateTime utcNow() const override { return QDateTime::currentDateTimeUtc(); }
};

// A clock that moves only when told to (tests and scenarios).
class ManualClock final : public Clock {
public:
    ManualClock()
        : m_base(QDateTime::currentDateTimeUtc())
    {}
    QDateTime utcNow() const override { return m_base.addMSecs(m_elapsedUs / 1000); }
    void setUtc(const QDateTime &utc)
    {
        m_base = utc.toUTC();
        m_elapsedUs = 0;
    }
    void advanceMicroseconds(qint64 us) { m_elapsedUs += us; }

private:
    QDateTime m_base;
    qint64 m_elapsedUs = 0;
};

} // namespace platform
