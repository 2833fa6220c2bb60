#pragma once

#include "data/UserConfig.h"
#include "platform/orm/Connection.h"

#include <QString>

#include <optional>

// The database file and the statements the app needs. Each instance holds one
// connection, closed when the instance goes away; from its first read until
// then no other connection can use the file. Failures are not logged here:
// a failing call records its reason in Problem() for the caller to report.
class DataService {
public:
    enum class FileState {
        Sound,       // reads as a database and passes SQLite's quick check
        Damaged,     // not a database, truncated or damaged, or cannot be opened
        Unavailable, // could not be copied, or a passing fault (locked, I/O)
    };

    // Finds the file in the data folder, copying the packaged one when there is
    // none, and opens it for reading and writing.
    explicit DataService(const QString &DatabaseName);

    const QString &Path() const { return _path; }
    bool IsOpen() const { return _connection.has_value(); }
    // Why the last failing call failed.
    const QString &Problem() const { return _problem; }

    // Reads the whole file once, leaving it and its journal untouched, to tell
    // a sound file from an unreadable one.
    FileState CheckFile();
    // Makes sure the table exists; a missing table is created with the default row.
    bool CheckDB();
    // The row with Id 0, or the defaults when there is none or it cannot be read.
    UserConfig GetUserConfig();
    // Rewrites the whole row in one transaction: the row is inserted when
    // missing, and the table rebuilt when its shape does not fit. On failure
    // nothing changes in the file.
    bool UpdateUserConfig(const UserConfig &stats);

    void Close() { _connection.reset(); }

private:
    void createTableWithRow(const UserConfig &row);
    void applyJournalSettings();

    QString _path;
    std::optional<platform::orm::Connection> _connection;
    FileState _openState = FileState::Sound;
    QString _problem;
};
