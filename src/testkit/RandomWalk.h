#pragma once

#include "testkit/WalkChecks.h"
#include "testkit/WalkStep.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <random>
#include <vector>

namespace platform {
class AppHost;
}

namespace testkit {

// A seeded walk of person-like actions over the whole app, as the scenario
// runner launches it (offscreen, manual clock, a fresh data folder, file
// preferences): it taps what a person could tap, types numbers and garbage,
// picks options, lets time pass and relaunches, and after every step asks
// each check whether everything still holds. A seed always walks the same
// way, so a failing walk can be written out as a scenario file and replayed.
class RandomWalk {
public:
    // What the app starts with; drawn from the seed, written as the
    // scenario's leading lines.
    struct Setup {
        // How the sandbox ad networks answer: not at all (no ads show), every
        // request succeeds, or NetworkA fails to start and NetworkB serves.
        enum class Ads {
            None,
            Served,
            FailOver
        };

        QString culture = QStringLiteral("en_US");
        QDateTime utc;
        QSize window{412, 915};
        Ads ads = Ads::None;

        QStringList scenarioLines() const;
    };

    struct Result {
        quint32 seed = 0;
        Setup setup;
        QList<WalkStep> steps; // up to and including the failing one
        int failedStep = -1;   // index into steps; -1 when every step passed
        QString failedCheck;
        QStringList problems;
        bool passed() const { return failedStep < 0; }
    };

    explicit RandomWalk(quint32 seed);
    ~RandomWalk();
    RandomWalk(const RandomWalk &) = delete;
    RandomWalk &operator=(const RandomWalk &) = delete;

    void addCheck(std::shared_ptr<WalkCheck> check);

    // Walks up to steps steps, stopping at the first that breaks a check.
    Result walk(int steps);
    // Runs the given steps again from a fresh start.
    Result replay(const QList<WalkStep> &steps);
    // Drops steps the failure does not need, replaying at most maxReplays
    // times: the result fails the same check with fewer steps.
    Result shrink(const Result &failed, int maxReplays);

    static Setup setupFor(quint32 seed);
    // The steps as a scenario file, the failure (if any) as its closing comment.
    static QString scenarioText(const Result &result);
    // The seed, the failure and the numbered steps, for a test's output.
    static QString report(const Result &result);

private:
    bool launch(QString *error);
    void quit();
    QString perform(const WalkStep &step);
    WalkStep nextStep();
    bool checkAll(Result &result);
    Result run(const QList<WalkStep> *given, int steps);

    quint32 m_seed;
    Setup m_setup;
    std::mt19937 m_random;
    std::vector<std::shared_ptr<WalkCheck>> m_checks;
    struct Session;
    std::unique_ptr<Session> m_session;
};

} // namespace testkit
