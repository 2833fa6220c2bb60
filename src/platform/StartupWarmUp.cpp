#include "platform/StartupWarmUp.h"

#include <QFontDatabase>
#include <QImageReader>

namespace platform {

StartupWarmUp::StartupWarmUp()
    : m_worker(QThread::create([] {
        // Both are thread-safe and cached for the process.
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    }))
{
    m_worker->start();
}

StartupWarmUp::~StartupWarmUp()
{
    m_worker->wait();
}

} // namespace platform
