#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

// Looks into a database file with SQLite's own API, independent of the code under test.
class SqliteProbe {
public:
    explicit SqliteProbe(const QString &path);
    ~SqliteProbe();
    SqliteProbe(const SqliteProbe &) = delete;
    SqliteProbe &operator=(const SqliteProbe &) = delete;

    // Runs statements; fails the test on error.
    void exec(const std::string &sql);
    // Every row of a query, each value as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string &sql);
    // The columns as PRAGMA table_info reports them: "name type pk".
    std::vector<std::string> tableInfo(const std::string &table);

private:
    sqlite3 *m_db = nullptr;
};

// The configuration row as stored, read column by column with its storage class.
struct StoredRow {
    std::int64_t id = -1;
    std::int64_t weightValute = -1;
    std::int64_t costValute = -1;
    std::string defaultCostFactsheet;
    double defaultCostPerHour = -1;
    std::string perHourStorage; // SQLite's typeof(): "real", "integer", ...
};

// All rows of table UserConfig.
std::vector<StoredRow> storedRows(const QString &path);

// What another app's database leaves beside itself when it stops at the wrong
// moment: a write-ahead log not yet checkpointed, and a rollback journal of a
// transaction half-way through (a hot journal). Either holds that database's
// first page, which names its tables and not this app's.
QByteArray foreignWriteAheadLog();
QByteArray foreignRollbackJournal();
