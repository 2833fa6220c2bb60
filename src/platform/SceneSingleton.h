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
    }

    static T *SceneInstance()
    {
        hookLifecycle();
        if (m_ShuttingDown) {
            platform::warningLog(QStringLiteral("[Singleton] Instance '") + typeName()
                                 + QStringLiteral("' already destroyed. Returning null."));
            return nullptr;
        }
        std::lock_guard<std::mutex> lock(m_Lock);
        if (isLive(m_Instance))
            return m_Instance;
        platform::Scene *scene = platform::Scene::current();
        m_Instance = scene ? scene->findComponent<T>(false) : nullptr;
        if (!isLive(m_Instance)) {
            m_Instances = scene ? scene->findComponents<T>(true) : QList<T *>();
            m_Instance = m_Instances.isEmpty() ? nullptr : m_Instances.first();
        }
        if (!isLive(m_Instance) && scene)
            m_Instance = scene->createComponent<T>(typeName() + QStringLiteral(" (SceneSingleton)"));
        return m_Instance;
    }

    static bool isShuttingDown() { return m_ShuttingDown; }

protected:
    // Derived components that override onDestroy() call this one too.
    void onDestroy() override { m_ShuttingDown = true; }

private:
    static QString typeName() { return QString::fromLatin1(T::staticMetaObject.className()); }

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
    static inline std::mutex m_Lock;
    static inline QPointer<T> m_Instance;
    static inline QList<T *> m_Instances;
};
