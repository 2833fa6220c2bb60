#include "SqliteProbe.h"

#include "FileFaults.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

SqliteProbe::SqliteProbe(const QString &path)
{
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << "cannot open " << path.toStdString();
}

SqliteProbe::~SqliteProbe()
{
    sqlite3_close_v2(m_db);
}

void SqliteProbe::exec(const std::string &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in: " << sql;
    sqlite3_free(message);
}

std::vector<std::vector<std::string>> SqliteProbe::rows(const std::string &sql)
{
    std::vector<std::vector<std::string>> result;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(m_db) << " in: " << sql;
        return result;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
            row.emplace_back(text ? text : "<null>");
        }
        result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
}

std::vector<std::string> SqliteProbe::tableInfo(const std::string &table)
{
    std::vector<std::string> columns;
    for (const auto &row : rows("SELECT name, type, pk FROM pragma_table_info('" + table + "') ORDER BY cid"))
        columns.push_back(row[0] + " " + row[1] + " " + row[2]);
    return columns;
}

std::vector<StoredRow> storedRows(const QString &path)
{
    std::vector<StoredRow> result;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        sqlite3_close_v2(db);
        return result;
    }
    sqlite3_stmt *statement = nullptr;
    const char *sql = "SELECT Id, WeightValute, CostValute, DefaultCostFactsheet, DefaultCostPerHour,"
                      " typeof(DefaultCostPerHour) FROM UserConfig ORDER BY Id";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            StoredRow row;
            row.id = sqlite3_column_int64(statement, 0);
            row.weightValute = sqlite3_column_int64(statement, 1);
            row.costValute = sqlite3_column_int64(statement, 2);
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 3));
            row.defaultCostFactsheet = text ? text : "<null>";
            row.defaultCostPerHour = sqlite3_column_double(statement, 4);
            row.perHourStorage = reinterpret_cast<const char *>(sqlite3_column_text(statement, 5));
            result.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return result;
}

namespace {

// Runs sql on a new database in dir and hands back the bytes of its journal
// file with suffix, read while the connection is still open.
QByteArray journalOfForeignDatabase(const std::string &sql, const char *suffix)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("other-app.db"));
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    char *message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    const QByteArray journal = readWholeFile(path + QLatin1String(suffix));
    sqlite3_close_v2(db);
    return journal;
}

} // namespace

QByteArray foreignWriteAheadLog()
{
    return journalOfForeignDatabase("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                    "CREATE TABLE Notes (Id integer PRIMARY KEY, Text varchar);"
                                    "INSERT INTO Notes VALUES (1, 'from another app');",
                                    "-wal");
}

QByteArray foreignRollbackJournal()
{
    // A small cache makes SQLite write pages into the file before the commit,
    // which first syncs the journal: what a crash at that moment leaves.
    return journalOfForeignDatabase("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2;"
                                    "CREATE TABLE Notes (Text blob);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)"
                                    " INSERT INTO Notes SELECT randomblob(3000) FROM n;"
                                    "BEGIN; CREATE TABLE More (x); UPDATE Notes SET Text = randomblob(3000);",
                                    "-journal");
}
