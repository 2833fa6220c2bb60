#include "data/DatabaseFile.h"

#include "platform/Storage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace DatabaseFile {
namespace {

// A stale journal or WAL left beside a new file would be replayed into it.
const char *const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
// The ones whose content SQLite applies to the file when it reads it.
const char *const kJournalSuffixes[] = {"-journal", "-wal"};

constexpr qint64 kHeaderSize = 100;
const QByteArray kHeaderMagic("SQLite format 3\0", 16);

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

bool hasContent(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

bool copyFile(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(from, source.errorString());
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(bytes) != bytes.size()
        || !target.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(to, target.errorString());
        return false;
    }
    return true;
}

} // namespace

Presence Look(const QString &path, QString *error)
{
    std::error_code code;
    const auto status = std::filesystem::status(path.toStdString(), code);
    if (status.type() == std::filesystem::file_type::not_found)
        return Presence::Missing;
    if (code) {
        *error = QStringLiteral("cannot look at %1: %2").arg(path, QString::fromStdString(code.message()));
        return Presence::Unknown;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        *error = QStringLiteral("%1 is not a file").arg(path);
        return Presence::NotAFile;
    }
    return Presence::File;
}

Header ReadHeader(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return Header::Unreadable;
    }
    const QByteArray header = file.read(kHeaderSize);
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return Header::Unreadable;
    }
    if (header.isEmpty())
        return Header::Empty;
    // SQLite reads a file shorter than a page as an empty database, and would
    // write over it; whatever such a file is, it is not this app's.
    if (header.size() < kHeaderSize || !header.startsWith(kHeaderMagic)) {
        const qint64 size = file.size();
        *error = QStringLiteral("not a database: %1 without an SQLite header")
                     .arg(size == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(size));
        return Header::NotADatabase;
    }
    return Header::Database;
}

bool HasRollbackJournal(const QString &path)
{
    return hasContent(path + QLatin1String("-journal"));
}

bool HasWriteAheadLog(const QString &path)
{
    return hasContent(path + QLatin1String("-wal"));
}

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
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.flush() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString CopyInto(const QString &path, const QString &folder, bool withJournals, QString *error)
{
    QString copy = folder + QLatin1Char('/') + QFileInfo(path).fileName();
    if (!copyFile(path, copy, error))
        return {};
    if (withJournals) {
        for (const char *suffix : kJournalSuffixes) {
            const QString journal = path + QLatin1String(suffix);
            if (QFile::exists(journal) && !copyFile(journal, copy + QLatin1String(suffix), error))
                return {};
        }
    }
    return copy;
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

bool MoveAsideJournals(const QString &path, const char *label, QStringList *moved, QString *error)
{
    QString aside;
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (!QFile::exists(companion))
            continue;
        if (aside.isEmpty())
            aside = freeAsideName(path, label);
        const QString target = aside + QLatin1String(suffix);
        if (!QFile::rename(companion, target)) {
            *error = QStringLiteral("cannot rename %1 to %2").arg(companion, target);
            return false;
        }
        moved->append(target);
    }
    return true;
}

bool MoveAsideLeftovers(const QString &path, QStringList *moved, QString *error)
{
    return MoveAsideJournals(path, "leftover", moved, error);
}

} // namespace DatabaseFile
