#include "platform/SceneHost.h"

#include "platform/Platform.h"
#include "platform/Scene.h"

namespace platform {

SceneHost::SceneHost(QObject *parent)
    : QObject(parent)
{}

bool SceneHost::deferred() const
{
    Platform *platform = Platform::current();
    return platform && platform->runtime().mode() == Runtime::Mode::Real;
}

void SceneHost::adopt(QQuickItem *item) const
{
    // While the scene loads there is no Scene yet: the launch wakes the whole tree.
    if (Scene *scene = Scene::current(); scene && item)
        scene->awakeTree(item);
}

} // namespace platform
