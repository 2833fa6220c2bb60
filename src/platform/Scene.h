#pragma once

#include "platform/SceneComponent.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

class QQmlComponent;
class QQmlEngine;

namespace platform {

class Platform;

// The loaded scene: its root item, and the engine operations that work on it
// (find a component by type, create from a template, create an empty object).
class Scene {
public:
    Scene(QQmlEngine &engine, QQuickItem &root, Platform &platform);
    ~Scene();
    Scene(const Scene &) = delete;
    Scene &operator=(const Scene &) = delete;

    // The scene of the running launch, or null.
    static Scene *current();

    QQuickItem *root() const { return m_root; }
    QQmlEngine &engine() const { return m_engine; }
    Platform &platform() const { return m_platform; }

    // Depth-first in sibling order from the root; inactive subtrees are skipped
    // unless includeInactive.
    template <class T>
    T *findComponent(bool includeInactive) const
    {
        T *found = nullptr;
        walk(m_root, includeInactive, [&found](QQuickItem *item) {
            found = qobject_cast<T *>(item);
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    QList<T *> findComponents(bool includeInactive) const
    {
        QList<T *> all;
        walk(m_root, includeInactive, [&all](QQuickItem *item) {
            if (T *t = qobject_cast<T *>(item))
                all.append(t);
            return true;
        });
        return all;
    }

    // A copy of the template as the last child of parent. Its components are
    // attached and awake when this returns.
    QQuickItem *instantiate(QQmlComponent *templ, QQuickItem *parent);

    // A new, empty screen object under the root holding a T component.
    template <class T>
    T *createComponent(const QString &objectName)
    {
        auto *component = new T();
        component->setObjectName(objectName);
        component->setParentItem(m_root);
        adopt(component);
        return component;
    }

    // Attaches and wakes every component in item's subtree, lower
    // executionOrder() first, then in tree order.
    void awakeTree(QQuickItem *item);

    // Tears the scene down as the app quits: onDestroy() on every component.
    void destroyAll();

private:
    void adopt(QQuickItem *item);
    static void walk(QQuickItem *item, bool includeInactive, const std::function<bool(QQuickItem *)> &visit);

    QQmlEngine &m_engine;
    QPointer<QQuickItem> m_root;
    Platform &m_platform;
};

} // namespace platform
