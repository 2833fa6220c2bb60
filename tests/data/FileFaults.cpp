/*
 * Injects file faults by changing process or thread state in a constructor and undoing it in the
 * destructor, so a fault lasts as long as its guard object. Each guard saves the state it found,
 * so nested guards must end in reverse order. The helpers at the end read, write and list files,
 * reporting failures through the running test.
 */
#include "FileFaults.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>

namespace {

constexpr unsigned kOverridingCapabilities =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The capability sets of this thread (the wrapper functions live in libcap, which is not needed for this).
bool capabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

DiskFull::DiskFull()
{
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Going past the limit raises SIGXFSZ, which would end the process.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_previous;
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again.
    limit.rlim_cur = 0;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

DiskFull::~DiskFull()
{
    // The limit goes back first: with the old handler restored earlier, a write in between could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

PermissionsEnforced::PermissionsEnforced()
{
    __user_cap_data_struct data[2]{};
    if (!capabilities(data) || (data[0].effective & kOverridingCapabilities) == 0)
        return;
    // Word 0 covers capabilities 0 to 31; word 1 goes back as it was read.
    data[0].effective &= ~kOverridingCapabilities;
    m_dropped = setCapabilities(data);
    EXPECT_TRUE(m_dropped) << "cannot set aside the capabilities that override file permissions";
}

PermissionsEnforced::~PermissionsEnforced()
{
    __user_cap_data_struct data[2]{};
    if (m_dropped && capabilities(data)) {
        // The kernel refuses an effective capability that is not permitted, and the whole call
        // would then fail.
        data[0].effective |= kOverridingCapabilities & data[0].permitted;
        setCapabilities(data);
    }
}

PermissionsSet::PermissionsSet(const QString &path, QFileDevice::Permissions permissions)
    : m_path(path)
    , m_previous(QFile::permissions(path))
{
    EXPECT_TRUE(QFile::setPermissions(path, permissions)) << path.toStdString();
}

PermissionsSet::~PermissionsSet()
{
    // Still bound by permissions here; as the owner, this process may change them.
    QFile::setPermissions(m_path, m_previous);
}

NoFreeFileDescriptors::NoFreeFileDescriptors()
{
    getrlimit(RLIMIT_NOFILE, &m_previous);
    // The lowest free descriptor is where the next open would land.
    const int next = open("/dev/null", O_RDONLY);
    close(next);
    rlimit limit = m_previous;
    // The limit is one above the highest number allowed: if 0 to 2 are open, next is 3 and nothing
    // more fits.
    limit.rlim_cur = static_cast<rlim_t>(next);
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
}

NoFreeFileDescriptors::~NoFreeFileDescriptors()
{
    setrlimit(RLIMIT_NOFILE, &m_previous);
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList filesStartingWith(const QString &folder, const QString &prefix)
{
    // The name filter is a wildcard pattern that ignores case, and it matches folders too.
    return QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}
