#pragma once

#include "platform/Log.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class AppHost;
}

namespace testkit {

// Something that must hold after every step of a random walk.
class WalkCheck {
public:
    WalkCheck() = default;
    virtual ~WalkCheck() = default;
    WalkCheck(const WalkCheck &) = delete;
    WalkCheck &operator=(const WalkCheck &) = delete;

    virtual QString name() const = 0;
    // After every launch, before the first step on it.
    virtual void launched(platform::AppHost & /*host*/) {}
    // What is wrong now; empty when all holds.
    virtual QStringList problems(platform::AppHost &host) = 0;
};

// No visible text on screen (labels, inputs, buttons) contains "NaN".
class NoNaNShownCheck final : public WalkCheck {
public:
    QString name() const override { return QStringLiteral("no NaN shown"); }
    QStringList problems(platform::AppHost &host) override;
};

// Nothing logged a warning (qWarning, QML warnings) since the last step,
// apart from lines that match one of the expected patterns.
class NoUnexpectedWarningCheck final : public WalkCheck {
public:
    explicit NoUnexpectedWarningCheck(const QStringList &expectedPatterns = {});
    QString name() const override { return QStringLiteral("no unexpected warning"); }
    QStringList problems(platform::AppHost &host) override;

private:
    platform::LogCapture m_log;
    std::vector<QRegularExpression> m_expected;
    qsizetype m_seen = 0;
};

} // namespace testkit
