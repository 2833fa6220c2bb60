#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void DesktopUrlOpener::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

QStringList RecordingUrlOpener::takeOpened()
{
    QStringList fresh = m_opened.mid(m_taken);
    m_taken = m_opened.size();
    return fresh;
}

} // namespace platform
