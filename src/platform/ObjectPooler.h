#pragma once

#include "platform/SceneComponent.h"

#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <deque>
#include <map>
#include <memory>

// The description of one pool.
struct Pool {
    QString tag;
    QQmlComponent *templ = nullptr; // what each pooled object is a copy of
    int size = 0;
};

// Pre-made screen objects by tag. Spawned objects leave their queue until
// their user hands them back with returnToPool.
class ObjectPooler : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    using Queue = std::deque<QPointer<QQuickItem>>;

    explicit ObjectPooler(QQuickItem *parent = nullptr);

    static ObjectPooler *Instance();

    void AddPool(const Pool &pool, QQuickItem *parent);
    QQuickItem *SpawnFromPool(const QString &tag, const QVector3D &position, const QQuaternion &rotation,
                              QQuickItem *parent);
    // Deactivates a spawned object and queues it behind the idle objects of its
    // tag. An object of a tag that was never registered is only deactivated.
    void returnToPool(const QString &tag, QQuickItem *object);

protected:
    void onEnable() override;

private:
    std::unique_ptr<std::map<QString, Queue>> poolDictionery;
    bool m_enabledOnce = false;
    static QPointer<ObjectPooler> s_instance;
};
