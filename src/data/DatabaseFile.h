#pragma once

#include <QString>

// The database file on disk: the first-run copy from the package and moving
// an unreadable file out of the way. Neither ever deletes or overwrites a file.
namespace DatabaseFile {

// Writes the packaged file `name` to path as a whole: afterwards either the
// complete copy is there or nothing is. False, with the reason in error, when
// the package lacks the file or it cannot be written.
bool CopyPackaged(const QString &name, const QString &path, QString *error);

// Renames path beside itself to "<path>.unreadable-<UTC time>" (with a number
// added if that name is taken), together with SQLite's journal files, which
// belong to it. Returns the new path, or an empty text with the reason in error.
QString MoveAside(const QString &path, QString *error);

} // namespace DatabaseFile
