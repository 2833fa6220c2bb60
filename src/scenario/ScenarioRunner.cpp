#include "scenario/ScenarioRunner.h"

#include "scenario/ScenarioSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace scenario {

Outcome ScenarioRunner::runFile(const QString &path, const QString &dataDir)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_out << "FAIL " << path << ":0: cannot read the scenario file\n";
        return {0, 1};
    }
    return runScript(parseScript(path, QString::fromUtf8(file.readAll())), dataDir);
}

Outcome ScenarioRunner::runScript(const Script &script, const QString &dataDir)
{
    std::unique_ptr<QTemporaryDir> temporary;
    QString folder = dataDir;
    if (folder.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        folder = temporary->path();
    } else {
        QDir().mkpath(folder);
    }
    Session session(m_out, script, folder);
    return session.run();
}

} // namespace scenario
