#pragma once

#include "scenario/ScenarioScript.h"

#include <QString>
#include <QTextStream>

namespace scenario {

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

    // Where relative screenshot paths go; by default a folder under the
    // system's temporary folder, so that no run writes into the source tree.
    void setScreenshotsFolder(const QString &folder) { m_screenshotsFolder = folder; }

private:
    static QString documentsFolder(const Script &script, const QString &dataDir);

    QTextStream &m_out;
    QString m_screenshotsFolder;
};

} // namespace scenario
