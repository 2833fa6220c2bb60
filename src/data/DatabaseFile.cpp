#include "data/DatabaseFile.h"

#include "platform/Storage.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace DatabaseFile {
namespace {

// A stale journal or WAL left beside a new file would be replayed into it.
const char *const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

bool nameTaken(const QString &name)
{
    if (QFile::exists(name))
        return true;
    for (const char *suffix : kCompanionSuffixes) {
        if (QFile::exists(name + QLatin1String(suffix)))
            return true;
    }
    return false;
}

// "<path>.<label>-<UTC time>", numbered when that name or one of its companions is taken.
QString freeAsideName(const QString &path, const char *label)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = QStringLiteral("%1.%2-%3").arg(path, QLatin1String(label), stamp);
    QString candidate = base;
    for (int n = 2; nameTaken(candidate); ++n)
        candidate = QStringLiteral("%1-%2").arg(base).arg(n);
    return candidate;
}

} // namespace

bool CopyPackaged(const QString &name, const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = platform::Storage::readPackaged(name);
    if (!bytes) {
        *error = QStringLiteral("the app package holds no %1").arg(name);
        return false;
    }
    // QSaveFile writes beside the target and renames on commit, so a failed
    // write never leaves a partial file where the database is looked for.
    // commit() does not report a failing flush of Qt's buffer, so flush first.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.flush()
        || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString MoveAside(const QString &path, QString *error)
{
    QString aside = freeAsideName(path, "unreadable");
    if (!QFile::rename(path, aside)) {
        *error = QStringLiteral("cannot rename %1 to %2").arg(path, aside);
        return {};
    }
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (QFile::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    return aside;
}

bool MoveAsideLeftovers(const QString &path, QStringList *moved, QString *error)
{
    QString aside;
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (!QFile::exists(companion))
            continue;
        if (aside.isEmpty())
            aside = freeAsideName(path, "leftover");
        const QString target = aside + QLatin1String(suffix);
        if (!QFile::rename(companion, target)) {
            *error = QStringLiteral("cannot rename %1 to %2").arg(companion, target);
            return false;
        }
        moved->append(target);
    }
    return true;
}

} // namespace DatabaseFile
