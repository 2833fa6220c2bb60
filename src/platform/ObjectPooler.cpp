#include "platform/ObjectPooler.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/StaticResets.h"

QPointer<ObjectPooler> ObjectPooler::s_instance;

ObjectPooler::ObjectPooler(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
    static const bool hooked = [] {
        platform::StaticResets::onReset([] { s_instance.clear(); });
        return true;
    }();
    Q_UNUSED(hooked);
}

ObjectPooler *ObjectPooler::Instance()
{
    return s_instance;
}

void ObjectPooler::onEnable()
{
    if (m_enabledOnce)
        return;
    m_enabledOnce = true;
    s_instance = this;
    poolDictionery = std::make_unique<std::map<QString, Queue>>();
}

void ObjectPooler::AddPool(const Pool &pool, QQuickItem *parent)
{
    platform::Scene *scene = platform::Scene::current();
    Queue queue;
    for (int i = 0; scene && i < pool.size; ++i) {
        QQuickItem *object = scene->instantiate(pool.templ, parent);
        if (!object)
            break;
        object->setVisible(false);
        queue.emplace_back(object);
    }
    if (!poolDictionery)
        poolDictionery = std::make_unique<std::map<QString, Queue>>();
    // A second registration of a tag keeps the first queue; its copies stay hidden.
    poolDictionery->emplace(pool.tag, std::move(queue));
}

QQuickItem *ObjectPooler::SpawnFromPool(const QString &tag, const QVector3D &position, const QQuaternion &rotation,
                                        QQuickItem *parent)
{
    if (!poolDictionery || poolDictionery->count(tag) == 0) {
        platform::warningLog(QStringLiteral("No Objects"));
        return nullptr;
    }
    Queue &queue = (*poolDictionery)[tag];
    while (!queue.empty() && queue.front().isNull())
        queue.pop_front();
    if (queue.empty())
        return nullptr;
    QQuickItem *object = queue.front();
    queue.pop_front();
    object->setParentItem(parent);
    if (parent) {
        const QPointF local = parent->mapFromScene(QPointF(position.x(), position.y()));
        object->setPosition(local);
    }
    float pitch = 0, yaw = 0, roll = 0;
    rotation.getEulerAngles(&pitch, &yaw, &roll);
    object->setRotation(roll);
    return object;
}

void ObjectPooler::returnToPool(const QString &tag, QQuickItem *object)
{
    if (!object)
        return;
    object->setVisible(false);
    if (!poolDictionery)
        return;
    const auto queue = poolDictionery->find(tag);
    if (queue != poolDictionery->end())
        queue->second.emplace_back(object);
}
