#include "platform/Scene.h"

#include "platform/Log.h"
#include "platform/Platform.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace platform {
namespace {
Scene *g_current = nullptr;

bool walkFrom(QQuickItem *item, bool includeInactive, const std::function<bool(QQuickItem *)> &visit)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!includeInactive && !child->isVisible())
            continue;
        if (!visit(child))
            return false;
        if (!walkFrom(child, includeInactive, visit))
            return false;
    }
    return true;
}
} // namespace

Scene::Scene(QQmlEngine &engine, QQuickItem &root, Platform &platform)
    : m_engine(engine)
    , m_root(&root)
    , m_platform(platform)
{
    g_current = this;
}

Scene::~Scene()
{
    if (g_current == this)
        g_current = nullptr;
}

Scene *Scene::current()
{
    return g_current;
}

void Scene::walk(QQuickItem *item, bool includeInactive, const std::function<bool(QQuickItem *)> &visit)
{
    if (item)
        walkFrom(item, includeInactive, visit);
}

QQuickItem *Scene::instantiate(QQmlComponent *templ, QQuickItem *parent)
{
    if (!templ || !parent)
        return nullptr;
    QQmlContext *context = templ->creationContext() ? templ->creationContext() : m_engine.rootContext();
    QObject *object = templ->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        warningLog(QStringLiteral("Template did not create an item: %1").arg(templ->errorString()));
        delete object;
        return nullptr;
    }
    item->setParentItem(parent);
    item->setParent(parent);
    templ->completeCreate();
    adopt(item);
    return item;
}

void Scene::adopt(QQuickItem *item)
{
    if (auto *component = qobject_cast<SceneComponent *>(item)) {
        component->attach(m_platform);
    }
    awakeTree(item);
}

void Scene::awakeTree(QQuickItem *item)
{
    QList<SceneComponent *> components;
    if (auto *self = qobject_cast<SceneComponent *>(item))
        components.append(self);
    walk(item, true, [&components](QQuickItem *child) {
        if (auto *c = qobject_cast<SceneComponent *>(child))
            components.append(c);
        return true;
    });
    std::stable_sort(components.begin(), components.end(),
                     [](SceneComponent *a, SceneComponent *b) { return a->executionOrder() < b->executionOrder(); });
    for (SceneComponent *c : components)
        c->attach(m_platform);
    for (SceneComponent *c : components) {
        if (!c->isAwake())
            c->runAwake();
    }
}

void Scene::destroyAll()
{
    const QList<SceneComponent *> all = findComponents<SceneComponent>(true);
    for (SceneComponent *c : all)
        c->runDestroy();
}

} // namespace platform
