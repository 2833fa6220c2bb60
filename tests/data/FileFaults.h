#pragma once

#include <QByteArray>
#include <QFileDevice>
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

// While it lives, file permissions bind this thread even when it runs as root:
// the capabilities that override them are set aside (kept in the permitted set,
// so they come back). Does nothing for an ordinary user, whom they bind anyway.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced &) = delete;
    PermissionsEnforced &operator=(const PermissionsEnforced &) = delete;

private:
    bool m_dropped = false;
};

// While it lives, a file or folder has the given permissions, and they bind.
class PermissionsSet {
public:
    PermissionsSet(const QString &path, QFileDevice::Permissions permissions);
    ~PermissionsSet();
    PermissionsSet(const PermissionsSet &) = delete;
    PermissionsSet &operator=(const PermissionsSet &) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_previous;
    PermissionsEnforced m_enforced;
};

// While it lives, the process can open no more files: its limit of file
// descriptors is the number it has open.
class NoFreeFileDescriptors {
public:
    NoFreeFileDescriptors();
    ~NoFreeFileDescriptors();
    NoFreeFileDescriptors(const NoFreeFileDescriptors &) = delete;
    NoFreeFileDescriptors &operator=(const NoFreeFileDescriptors &) = delete;

private:
    rlimit m_previous{};
};

QByteArray readWholeFile(const QString &path);
void writeWholeFile(const QString &path, const QByteArray &bytes);
// The files in folder whose names start with prefix.
QStringList filesStartingWith(const QString &folder, const QString &prefix);
