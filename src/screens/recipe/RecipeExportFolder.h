#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The folder exported recipes are written to (the user's documents folder).
// A file is written whole or not at all: to a temporary file beside its name,
// renamed once complete, under a name that no file there has yet.
class RecipeExportFolder {
public:
    explicit RecipeExportFolder(QString folder);

    struct Saved {
        QString path;  // the file written
        QString error; // why nothing was written; empty on success
        bool ok() const { return error.isEmpty(); }
    };

    // Writes bytes to "<baseName>.<suffix>", or "<baseName> (2).<suffix>" and
    // so on when that name is taken; creates the folder when it is missing.
    Saved save(const QString &baseName, const QString &suffix, const QByteArray &bytes) const;

    // "<title> <yyyy-MM-dd>", with what a file name cannot hold on any common
    // system (path separators, wildcards, control characters) replaced.
    static QString fileBaseName(const QString &title, QDate date);

private:
    QString freePath(const QString &baseName, const QString &suffix) const;

    QString m_folder;
};
