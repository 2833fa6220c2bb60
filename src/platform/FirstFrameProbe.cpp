#include "platform/FirstFrameProbe.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

namespace platform {

void installFirstFrameProbe(QQuickWindow *window)
{
    bool ok = false;
    const int quitAfterMs = qEnvironmentVariableIntValue("CANDLE_FIRST_FRAME_PROBE", &ok);
    if (!ok || !window)
        return;
    // frameSwapped may come from the render thread: take the time there, quit on the main thread.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, quitAfterMs] {
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = {};
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first-frame %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                qApp, [quitAfterMs] { QTimer::singleShot(quitAfterMs, qApp, &QCoreApplication::quit); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace platform
