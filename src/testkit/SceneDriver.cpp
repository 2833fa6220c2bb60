#include "testkit/SceneDriver.h"

#include "platform/AppHost.h"
#include "platform/Platform.h"
#include "testkit/ScenePath.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QQuickWindow>

namespace testkit {
namespace {

bool hasSignal(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfSignal(signature) >= 0;
}

bool isButton(const QQuickItem *item)
{
    return hasSignal(item, "clicked()");
}

// A component that is itself a control holds its button inside.
QQuickItem *buttonIn(QQuickItem *item)
{
    if (isButton(item))
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *button = buttonIn(child))
            return button;
    }
    return nullptr;
}

QString name(const QString &path)
{
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

} // namespace

QQuickItem *SceneDriver::find(const QString &path, QString *error) const
{
    if (!m_host.isRunning()) {
        if (error)
            *error = QStringLiteral("the app is not running");
        return nullptr;
    }
    const ScenePathResult result = resolveScenePath(m_host.window()->contentItem(), path);
    if (!result.item && error)
        *error = result.error;
    return result.item;
}

QQuickItem *SceneDriver::control(const QString &path, QString *error) const
{
    QQuickItem *item = find(path, error);
    if (!item)
        return nullptr;
    if (!item->isVisible()) {
        *error = name(path) + QStringLiteral(" is not visible");
        return nullptr;
    }
    if (!item->isEnabled()) {
        *error = name(path) + QStringLiteral(" is not enabled");
        return nullptr;
    }
    return item;
}

QString SceneDriver::emitButtonSignal(const QString &path, const char *signal)
{
    QString error;
    QQuickItem *item = control(path, &error);
    if (!item)
        return error;
    QQuickItem *button = buttonIn(item);
    if (!button)
        return name(path) + QStringLiteral(" is not a control that can be tapped");
    if (!button->isVisible() || !button->isEnabled())
        return name(path) + QStringLiteral(" has no visible, enabled button");
    QMetaObject::invokeMethod(button, signal, Qt::DirectConnection);
    settle();
    return QString();
}

QString SceneDriver::tap(const QString &path)
{
    QString error;
    QQuickItem *item = control(path, &error);
    if (!item)
        return error;
    QQuickItem *button = buttonIn(item);
    if (!button)
        return name(path) + QStringLiteral(" is not a control that can be tapped");
    if (!button->isVisible() || !button->isEnabled())
        return name(path) + QStringLiteral(" has no visible, enabled button");
    if (button->property("checkable").toBool())
        button->setProperty("checked", !button->property("checked").toBool());
    QMetaObject::invokeMethod(button, "pressed", Qt::DirectConnection);
    QMetaObject::invokeMethod(button, "released", Qt::DirectConnection);
    QMetaObject::invokeMethod(button, "clicked", Qt::DirectConnection);
    settle();
    return QString();
}

QString SceneDriver::press(const QString &path)
{
    return emitButtonSignal(path, "pressed");
}

QString SceneDriver::release(const QString &path)
{
    return emitButtonSignal(path, "released");
}

QString SceneDriver::type(const QString &path, const QString &text)
{
    QString error;
    QQuickItem *item = control(path, &error);
    if (!item)
        return error;
    if (item->metaObject()->indexOfProperty("readOnly") < 0)
        return name(path) + QStringLiteral(" is not a text input");
    if (item->property("readOnly").toBool())
        return name(path) + QStringLiteral(" is not editable");
    item->setProperty("text", text);
    settle();
    return QString();
}

QString SceneDriver::select(const QString &path, const QString &option)
{
    QString error;
    QQuickItem *item = control(path, &error);
    if (!item)
        return error;
    if (!hasSignal(item, "activated(int)"))
        return name(path) + QStringLiteral(" is not a dropdown");
    int index = -1;
    QMetaObject::invokeMethod(item, "find", Qt::DirectConnection, Q_RETURN_ARG(int, index), Q_ARG(QString, option));
    if (index < 0)
        return name(path) + QStringLiteral(" has no option \"%1\"").arg(option);
    item->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(item, "activated", Qt::DirectConnection, Q_ARG(int, index));
    settle();
    return QString();
}

QString SceneDriver::text(const QString &path, QString *error) const
{
    QQuickItem *item = find(path, error);
    if (!item)
        return QString();
    if (item->metaObject()->indexOfProperty("text") < 0) {
        if (error)
            *error = name(path) + QStringLiteral(" has no text");
        return QString();
    }
    return item->property("text").toString();
}

bool SceneDriver::isVisible(const QString &path, QString *error) const
{
    QQuickItem *item = find(path, error);
    return item && item->isVisible();
}

bool SceneDriver::isEditable(const QString &path, QString *error) const
{
    QQuickItem *item = find(path, error);
    if (!item)
        return false;
    if (item->metaObject()->indexOfProperty("readOnly") < 0) {
        if (error)
            *error = name(path) + QStringLiteral(" is not a text input");
        return false;
    }
    return !item->property("readOnly").toBool() && item->isEnabled();
}

void SceneDriver::settle()
{
    if (!m_host.isRunning())
        return;
    m_host.platform().runtime().frame(0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testkit
