// The floor for start-up budgets: a bare Qt Quick window with one text field,
// in the same style and size as the app.
#include "platform/FirstFrameProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/baseline/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    platform::installFirstFrameProbe(qobject_cast<QQuickWindow *>(engine.rootObjects().first()));
    return QGuiApplication::exec();
}
