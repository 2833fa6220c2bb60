#pragma once

#include <QHash>
#include <QString>

#include <memory>

class QSettings;

namespace platform {

// A persistent store of integers by key. A missing key reads 0.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual int getInt(const QString &key) const = 0;
    virtual void setInt(const QString &key, int value) = 0;
    virtual bool hasKey(const QString &key) const = 0;
    virtual void deleteAll() = 0;
};

// The app's store: an INI file in the data folder, written through on every change.
class FilePreferenceStore final : public PreferenceStore {
public:
    explicit FilePreferenceStore(const QString &filePath);
    ~FilePreferenceStore() override;

    int getInt(const QString &key) const override;
    void setInt(const QString &key, int value) override;
    bool hasKey(const QString &key) const override;
    void deleteAll() override;

    static QString defaultFileName() { return QStringLiteral("preferences.ini"); }

private:
    void setAsideIfGarbled();
    void sync();

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
};

// The store of tests: kept in memory only.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    int getInt(const QString &key) const override { return m_values.value(key, 0); }
    void setInt(const QString &key, int value) override { m_values.insert(key, value); }
    bool hasKey(const QString &key) const override { return m_values.contains(key); }
    void deleteAll() override { m_values.clear(); }

private:
    QHash<QString, int> m_values;
};

} // namespace platform
