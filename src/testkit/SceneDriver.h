#pragma once

#include <QQuickItem>
#include <QString>

namespace platform {
class AppHost;
}

namespace testkit {

// Acts on the running scene the way a person does: only on visible, enabled
// controls. Each action returns an empty string on success, otherwise why not.
class SceneDriver {
public:
    explicit SceneDriver(platform::AppHost &host)
        : m_host(host)
    {}

    // The item at path, or null with the reason in error.
    QQuickItem *find(const QString &path, QString *error = nullptr) const;

    QString tap(const QString &path);
    QString press(const QString &path);
    QString release(const QString &path);
    QString type(const QString &path, const QString &text);
    QString select(const QString &path, const QString &option);

    // Reads; the error is set when the path resolves to nothing.
    QString text(const QString &path, QString *error = nullptr) const;
    bool isVisible(const QString &path, QString *error = nullptr) const;
    bool isEditable(const QString &path, QString *error = nullptr) const;

    // One frame without moving running time, then pending events: lets
    // first-frame hooks and queued work run as they would between touches.
    void settle();

private:
    QQuickItem *control(const QString &path, QString *error) const;
    QString emitButtonSignal(const QString &path, const char *signal);

    platform::AppHost &m_host;
};

} // namespace testkit
