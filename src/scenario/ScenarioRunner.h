#pragma once

#include "scenario/ScenarioScript.h"

#include <QString>
#include <QTextStream>

namespace scenario {

struct Outcome {
    int passed = 0;
    int failed = 0;
};

// Runs scenario files against the real scene, offscreen, on the manual clock.
// Failures are written to `out` as FAIL lines; the caller prints the totals.
class ScenarioRunner {
public:
    explicit ScenarioRunner(QTextStream &out)
        : m_out(out)
    {}

    // dataDir empty: a fresh temporary folder, removed afterwards.
    Outcome runFile(const QString &path, const QString &dataDir = QString());
    Outcome runScript(const Script &script, const QString &dataDir);

private:
    static QString documentsFolder(const Script &script, const QString &dataDir);

    QTextStream &m_out;
};

} // namespace scenario
