#include "platform/Storage.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform {
namespace {
QString &currentFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString Storage::dataFolder()
{
    if (currentFolder().isEmpty())
        currentFolder() = defaultDataFolder();
    return currentFolder();
}

void Storage::setDataFolder(const QString &folder)
{
    currentFolder() = QDir::cleanPath(QDir(folder).absolutePath());
    QDir().mkpath(currentFolder());
}

QString Storage::defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<QByteArray> Storage::readPackaged(const QString &name)
{
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace platform
