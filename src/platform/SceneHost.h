#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace platform {

// What the scene's QML asks of the running scene: whether hidden screens are
// created after the first frame, and waking components created that late.
class SceneHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool deferred READ deferred CONSTANT)
public:
    explicit SceneHost(QObject *parent = nullptr);

    // True in the running app; tests and scenarios create everything at load,
    // so that a manual clock sees the same scene every time.
    bool deferred() const;

    // Wakes the components of a subtree created after the scene was loaded.
    Q_INVOKABLE void adopt(QQuickItem *item) const;
};

} // namespace platform
