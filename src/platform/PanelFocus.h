#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace platform {

// Gives the keyboard to a panel while it shows, so that Tab starts inside it
// and its Escape handler hears Escape, and gives it back to the item that had
// it before (the button that opened the panel) once the panel hides. While it
// is the last panel opened, Tab stays among its controls.
class PanelFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged REQUIRED)

public:
    using QObject::QObject;
    ~PanelFocus() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

    // The panel that holds the keyboard now, if any.
    static QQuickItem *current();

signals:
    void targetChanged();

private:
    void targetVisibilityChanged();

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_previous;
    QMetaObject::Connection m_watch;
};

} // namespace platform
