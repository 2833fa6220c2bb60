#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <sys/resource.h>

// While it lives, every write to a regular file fails as on a full disk
// (the process's file size limit is 0). Works for root too, unlike a read-only folder.
class DiskFull {
public:
    DiskFull();
    ~DiskFull();
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

QByteArray readWholeFile(const QString &path);
void writeWholeFile(const QString &path, const QByteArray &bytes);
// The files in folder whose names start with prefix.
QStringList filesStartingWith(const QString &folder, const QString &prefix);
