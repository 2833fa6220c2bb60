#pragma once

#include <QString>
#include <QStringList>

// The database file on disk: the first-run copy from the package and moving
// an unreadable file, or what is left of a missing one, out of the way. None of
// them ever deletes or overwrites a file.
namespace DatabaseFile {

// Writes the packaged file `name` to path as a whole: afterwards either the
// complete copy is there or nothing is. False, with the reason in error, when
// the package lacks the file or it cannot be written.
bool CopyPackaged(const QString &name, const QString &path, QString *error);

// Renames path beside itself to "<path>.unreadable-<UTC time>" (with a number
// added if that name is taken), together with SQLite's journal files, which
// belong to it. Returns the new path, or an empty text with the reason in error.
QString MoveAside(const QString &path, QString *error);

// When path has gone but SQLite's journal files of it are still there, renames
// them to "<path>.leftover-<UTC time>" plus their suffix: beside a new file at
// path they would bring back pages of the old one. The new names go to moved
// (none when nothing was left); false, with the reason in error, when one
// cannot be moved.
bool MoveAsideLeftovers(const QString &path, QStringList *moved, QString *error);

} // namespace DatabaseFile
