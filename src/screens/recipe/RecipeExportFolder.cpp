#include "screens/recipe/RecipeExportFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("RecipeExportFolder", source);
}

bool unsafeInFileName(QChar c)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c);
}

} // namespace

RecipeExportFolder::RecipeExportFolder(QString folder)
    : m_folder(std::move(folder))
{}

QString RecipeExportFolder::fileBaseName(const QString &title, QDate date)
{
    QString name = title + QLatin1Char(' ') + date.toString(Qt::ISODate);
    for (QChar &c : name) {
        if (unsafeInFileName(c))
            c = QLatin1Char('-');
    }
    // Leading dots would hide the file; trailing dots and spaces are dropped by some systems.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QString RecipeExportFolder::freePath(const QString &baseName, const QString &suffix) const
{
    const QDir dir(m_folder);
    QString path = dir.filePath(baseName + QLatin1Char('.') + suffix);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(baseName).arg(n).arg(suffix));
    return path;
}

RecipeExportFolder::Saved RecipeExportFolder::save(const QString &baseName, const QString &suffix,
                                                   const QByteArray &bytes) const
{
    const QString shown = QDir::toNativeSeparators(m_folder);
    if (m_folder.isEmpty())
        return {{}, tr("This device has no documents folder.")};
    if (!QDir().mkpath(m_folder))
        return {{}, tr("The folder %1 cannot be created.").arg(shown)};

    const QString path = freePath(baseName, suffix);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {{}, tr("The folder %1 cannot be written.").arg(shown)};
    return {QDir::toNativeSeparators(path), {}};
}
