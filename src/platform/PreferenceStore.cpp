#include "platform/PreferenceStore.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

namespace platform {

FilePreferenceStore::FilePreferenceStore(const QString &filePath)
    : m_path(filePath)
{
    setAsideIfGarbled();
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

FilePreferenceStore::~FilePreferenceStore() = default;

// A file QSettings cannot parse would be rewritten from a half-read state on
// the next change; keep it beside, renamed, and start from an empty store.
void FilePreferenceStore::setAsideIfGarbled()
{
    if (!QFile::exists(m_path))
        return;
    QSettings probe(m_path, QSettings::IniFormat);
    probe.allKeys();
    if (probe.status() == QSettings::NoError)
        return;
    const QString aside = m_path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    if (QFile::rename(m_path, aside))
        devLog(QStringLiteral("Preferences file unreadable, moved aside to %1").arg(aside));
    else
        devLog(QStringLiteral("Preferences file unreadable and could not be moved aside: %1").arg(m_path));
}

int FilePreferenceStore::getInt(const QString &key) const
{
    bool ok = false;
    const int value = m_settings->value(key).toInt(&ok);
    return ok ? value : 0;
}

void FilePreferenceStore::setInt(const QString &key, int value)
{
    m_settings->setValue(key, value);
    sync();
}

bool FilePreferenceStore::hasKey(const QString &key) const
{
    return m_settings->contains(key);
}

void FilePreferenceStore::deleteAll()
{
    m_settings->clear();
    sync();
}

void FilePreferenceStore::sync()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        devLog(QStringLiteral("Preferences could not be written to %1").arg(m_path));
}

} // namespace platform
