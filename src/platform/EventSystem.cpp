#include "platform/EventSystem.h"

#include "platform/Scene.h"
#include "platform/StaticResets.h"

namespace Events {

QPointer<EventSystem> EventSystem::s_current;

EventSystem::EventSystem(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
    static const bool hooked = [] {
        platform::StaticResets::onReset([] { s_current.clear(); });
        return true;
    }();
    Q_UNUSED(hooked);
}

EventSystem *EventSystem::Current()
{
    if (s_current && !s_current->isDestroyed())
        return s_current;
    platform::Scene *scene = platform::Scene::current();
    s_current = scene ? scene->findComponent<EventSystem>(false) : nullptr;
    return s_current;
}

void EventSystem::onEnable()
{
    s_current = this;
}

void EventSystem::addListener(std::type_index type, EventListener listener)
{
    if (!eventListeners)
        eventListeners = std::make_unique<std::map<std::type_index, std::shared_ptr<std::vector<EventListener>>>>();
    auto &list = (*eventListeners)[type];
    if (!list)
        list = std::make_shared<std::vector<EventListener>>();
    list->push_back(std::move(listener));
}

void EventSystem::FireEvent(EventParameter &eventInfo)
{
    if (!eventListeners)
        return;
    const auto it = eventListeners->find(std::type_index(typeid(eventInfo)));
    if (it == eventListeners->end() || !it->second)
        return;
    // The list of the type being delivered must not change while it is walked.
    const std::shared_ptr<std::vector<EventListener>> listeners = it->second;
    for (size_t i = 0, n = listeners->size(); i < n; ++i)
        (*listeners)[i](eventInfo);
}

bool EventSystem::IsRegistered(const EventParameter &type) const
{
    return ExistListener(std::type_index(typeid(type)));
}

bool EventSystem::ExistListener(std::type_index type) const
{
    return eventListeners && eventListeners->count(type) > 0;
}

} // namespace Events
