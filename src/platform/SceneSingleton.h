#pragma once

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneComponent.h"
#include "platform/StaticResets.h"

#include <QList>
#include <QPointer>

#include <mutex>

// Base of scene components of which one instance is wanted: SceneInstance()
// finds it in the scene (active first, then inactive) or creates it.
// T is the derived component type itself.
template <class T>
class SceneSingleton : public platform::SceneComponent {
public:
    explicit SceneSingleton(QQuickItem *parent = nullptr)
        : platform::SceneComponent(parent)
    {
        hookLifecycle();
        if (m_creating && !m_beingCreated)
            m_beingCreated = this;
    }

    static T *SceneInstance()
    {
        hookLifecycle();
        if (m_ShuttingDown) {
            platform::warningLog(QStringLiteral("[Singleton] Instance '") + typeName()
                                 + QStringLiteral("' already destroyed. Returning null."));
            return nullptr;
        }
        // Recursive: the instance's own start-up (its constructor, its awake())
        // may ask for it while this lookup is creating it, on the same thread.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (isLive(m_Instance))
            return m_Instance;
        if (m_creating) // asked again from inside the creation below
            return static_cast<T *>(m_beingCreated);
        platform::Scene *scene = platform::Scene::current();
        m_Instance = scene ? scene->findComponent<T>(false) : nullptr;
        if (!isLive(m_Instance)) {
            m_Instances = scene ? scene->findComponents<T>(true) : QList<T *>();
            m_Instance = m_Instances.isEmpty() ? nullptr : m_Instances.first();
        }
        if (!isLive(m_Instance) && scene)
            m_Instance = create(*scene);
        return m_Instance;
    }

    static bool isShuttingDown() { return m_ShuttingDown; }

protected:
    // Derived components that override onDestroy() call this one too.
    void onDestroy() override { m_ShuttingDown = true; }

private:
    static QString typeName() { return QString::fromLatin1(T::staticMetaObject.className()); }

    // The new object registers itself as m_beingCreated in its base
    // constructor, so lookups made during its start-up get it, not a second one.
    static T *create(platform::Scene &scene)
    {
        struct CreationScope {
            CreationScope() { m_creating = true; }
            ~CreationScope()
            {
                m_creating = false;
                m_beingCreated = nullptr;
            }
        } scope;
        return scene.createComponent<T>(typeName() + QStringLiteral(" (SceneSingleton)"));
    }

    static bool isLive(const QPointer<T> &instance) { return instance && !instance->isDestroyed(); }

    static void hookLifecycle()
    {
        static const bool hooked = [] {
            platform::StaticResets::onQuit([] { m_ShuttingDown = true; });
            platform::StaticResets::onReset([] {
                m_ShuttingDown = false;
                m_Instance.clear();
                m_Instances.clear();
            });
            return true;
        }();
        Q_UNUSED(hooked);
    }

    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;
    static inline QPointer<T> m_Instance;
    static inline QList<T *> m_Instances;
    static inline bool m_creating = false;
    static inline SceneSingleton *m_beingCreated = nullptr;
};
