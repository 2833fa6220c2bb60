#include "data/DataService.h"

#include "data/DatabaseFile.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/orm/RecordMapper.h"
#include "platform/orm/SqlError.h"
#include "platform/orm/Statement.h"
#include "platform/orm/Transaction.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <string>
#include <utility>

using platform::orm::SqlError;

namespace {

// Only this app opens the file; a short wait covers a connection still closing.
constexpr int kBusyTimeoutMs = 500;

// Every opening reads the whole WAL back, so it is kept short; a checkpoint
// (a few syncs) comes once in this many saves, each adding one page.
constexpr int kWalCheckpointPages = 16;

QString textOf(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

DataService::DataService(const QString &DatabaseName)
    : _path(QStringLiteral("%1/%2").arg(platform::Storage::dataFolder(), DatabaseName))
{
    const QFileInfo file(_path);
    if (!file.exists()) {
        platform::devLog(QStringLiteral("Database not in Persistent path"));
        QStringList leftovers;
        if (!DatabaseFile::MoveAsideLeftovers(_path, &leftovers, &_problem)) {
            _openState = FileState::Unavailable;
            return;
        }
        if (!leftovers.isEmpty())
            platform::devLog(QStringLiteral("Journal files of the missing database moved aside to %1").arg(leftovers.join(QStringLiteral(", "))));
        if (!DatabaseFile::CopyPackaged(DatabaseName, _path, &_problem)) {
            _openState = FileState::Unavailable;
            return;
        }
        platform::devLog(QStringLiteral("Database written"));
    } else if (!file.isFile()) {
        _problem = QStringLiteral("%1 is not a file").arg(_path);
        _openState = FileState::Damaged;
        return;
    }

    try {
        platform::orm::Connection connection(_path.toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        connection.setBusyTimeout(kBusyTimeoutMs);
        // One connection at a time, each for one load or one save. Exclusive
        // locking keeps the WAL index in memory instead of rebuilding a shared
        // -shm file at every opening, and a checkpoint at every close would
        // cost a save two more syncs: long WALs are checkpointed instead.
        connection.execute("PRAGMA locking_mode = EXCLUSIVE");
        connection.setCheckpointOnClose(false);
        connection.setCheckpointAtWalPages(kWalCheckpointPages);
        _connection.emplace(std::move(connection));
    } catch (const SqlError &e) {
        _problem = textOf(e);
        const bool unreadable = e.code() == SQLITE_CANTOPEN || e.isDamagedFile();
        _openState = unreadable ? FileState::Damaged : FileState::Unavailable;
    }
}

DataService::FileState DataService::CheckFile()
{
    if (!_connection)
        return _openState;
    _problem.clear();
    try {
        // The file alone, as it is: an ordinary connection would first replay or
        // delete a journal beside it, writing into a file that may be no database.
        const QString uri = QUrl::fromLocalFile(_path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
        platform::orm::Connection reader(uri.toStdString(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        platform::orm::Statement check(reader, "PRAGMA quick_check");
        const std::string verdict = check.step() ? check.columnText(0) : std::string();
        if (verdict == "ok")
            return FileState::Sound;
        _problem = QStringLiteral("damaged: %1").arg(QString::fromStdString(verdict).simplified());
        return FileState::Damaged;
    } catch (const SqlError &e) {
        _problem = textOf(e);
        return e.isDamagedFile() ? FileState::Damaged : FileState::Unavailable;
    }
}

bool DataService::CheckDB()
{
    if (!_connection)
        return false;
    _problem.clear();
    try {
        if (!platform::orm::tableColumns(*_connection, UserConfig::table().name).empty())
            return true;
        applyJournalSettings();
        // Table and row arrive together or not at all.
        platform::orm::Transaction transaction(*_connection);
        createTableWithRow(UserConfig());
        transaction.commit();
        return true;
    } catch (const std::exception &e) {
        _problem = textOf(e);
        return false;
    }
}

UserConfig DataService::GetUserConfig()
{
    if (!_connection)
        return UserConfig();
    _problem.clear();
    try {
        const std::optional<UserConfig> row =
            platform::orm::selectFirst<UserConfig>(*_connection, {"Id", std::int64_t{0}});
        return row.value_or(UserConfig());
    } catch (const std::exception &e) {
        _problem = textOf(e);
        return UserConfig();
    }
}

bool DataService::UpdateUserConfig(const UserConfig &stats)
{
    if (!_connection)
        return false;
    _problem.clear();
    try {
        applyJournalSettings();
        platform::orm::Transaction transaction(*_connection);
        try {
            if (platform::orm::update(*_connection, stats) == 0)
                platform::orm::insert(*_connection, stats);
        } catch (const SqlError &e) {
            // A damaged file is never rebuilt, and after an I/O fault SQLite may
            // have ended the transaction: only a table of the wrong shape is.
            if (e.isDamagedFile() || !_connection->inTransaction())
                throw;
            platform::orm::dropTable(*_connection, UserConfig::table().name);
            createTableWithRow(stats);
        }
        transaction.commit();
        return true;
    } catch (const std::exception &e) {
        _problem = textOf(e);
        return false;
    }
}

void DataService::createTableWithRow(const UserConfig &row)
{
    platform::orm::createTable<UserConfig>(*_connection);
    platform::orm::insert(*_connection, row);
}

void DataService::applyJournalSettings()
{
    // The row must be on disk when a save returns. In WAL mode FULL syncs the
    // WAL at each commit, the one sync a save pays.
    bool wal = false;
    {
        platform::orm::Statement mode(*_connection, "PRAGMA journal_mode = WAL");
        wal = mode.step() && mode.columnText(0) == "wal";
    }
    // Without WAL, the truncated journal is the commit point, which FULL also
    // syncs (a deleted journal's removal is never synced).
    if (!wal)
        _connection->execute("PRAGMA journal_mode = TRUNCATE");
    _connection->execute("PRAGMA synchronous = FULL");
}
