#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The app's persistent data folder and the files packaged with it.
class Storage {
public:
    // The data folder of this launch (set by the host; --data-dir overrides the default).
    static QString dataFolder();
    static void setDataFolder(const QString &folder);
    // The standard per-user data folder of the app.
    static QString defaultDataFolder();

    // Whole, blocking read of a file packaged with the app (":/<name>").
    // Empty when the package holds no such file.
    static std::optional<QByteArray> readPackaged(const QString &name);
};

} // namespace platform
