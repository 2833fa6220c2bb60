#pragma once

#include <QString>
#include <QStringList>

// The database file on disk: the first-run copy from the package, a first look
// at what lies at the path, and moving an unreadable file, journal files that
// do not belong to it, or what is left of a missing one, out of the way. None
// of them ever deletes or overwrites a file.
namespace DatabaseFile {

enum class Presence {
    Missing,  // nothing at the path
    File,     // a regular file (or a link to one)
    NotAFile, // a folder or another kind of file
    Unknown,  // the data folder cannot be looked into; error says why
};
Presence Look(const QString &path, QString *error);

enum class Header {
    Empty,        // zero bytes: SQLite reads it as a new, empty database
    Database,     // begins as an SQLite database file does
    NotADatabase, // anything else, however short; error says what it is
    Unreadable,   // cannot be opened or read (permission, no file descriptors); error says why
};
// Reads the first 100 bytes, SQLite's file header.
Header ReadHeader(const QString &path, QString *error);

// Whether SQLite's rollback journal ("-journal") or write-ahead log ("-wal")
// of path exists and holds something: only then can it change what is read.
bool HasRollbackJournal(const QString &path);
bool HasWriteAheadLog(const QString &path);

// Writes the packaged file `name` to path as a whole: afterwards either the
// complete copy is there or nothing is. False, with the reason in error, when
// the package lacks the file or it cannot be written.
bool CopyPackaged(const QString &name, const QString &path, QString *error);

// Copies path into folder under its own name, with its rollback journal and
// write-ahead log when withJournals is set. Returns the copy's path, or an
// empty text with the reason in error.
QString CopyInto(const QString &path, const QString &folder, bool withJournals, QString *error);

// Renames path beside itself to "<path>.unreadable-<UTC time>" (with a number
// added if that name is taken), together with SQLite's journal files, which
// belong to it. Returns the new path, or an empty text with the reason in error.
QString MoveAside(const QString &path, QString *error);

// Renames SQLite's journal files of path ("-journal", "-wal", "-shm") that
// exist to "<path>.<label>-<UTC time>" plus their suffix. The new names go to
// moved (none when there were none); false, with the reason in error, when
// one cannot be moved.
bool MoveAsideJournals(const QString &path, const char *label, QStringList *moved, QString *error);

// When path has gone but its journal files are still there: beside a new file
// at path they would bring back pages of the old one. MoveAsideJournals with
// the label "leftover".
bool MoveAsideLeftovers(const QString &path, QStringList *moved, QString *error);

} // namespace DatabaseFile
