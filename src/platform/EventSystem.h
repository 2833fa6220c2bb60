#pragma once

#include "platform/EventParameter.h"
#include "platform/SceneComponent.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Events {

// A typed publish/subscribe bus. Subscriptions last as long as the bus.
class EventSystem : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    using EventListener = std::function<void(EventParameter &)>;

    explicit EventSystem(QQuickItem *parent = nullptr);

    // The bus enabled last, or an active bus found in the scene, or null.
    static EventSystem *Current();

    template <class T>
    void RegisterListener(std::function<void(T &)> listener)
    {
        static_assert(std::is_base_of_v<EventParameter, T>);
        addListener(std::type_index(typeid(T)),
                    [listener = std::move(listener)](EventParameter &e) { listener(static_cast<T &>(e)); });
    }

    // Subscriptions are never removed.
    template <class T>
    void UnregisterListener(std::function<void(T &)>)
    {}

    void FireEvent(EventParameter &eventInfo);
    bool IsRegistered(const EventParameter &type) const;
    bool ExistListener(std::type_index type) const;

protected:
    void onEnable() override;

private:
    void addListener(std::type_index type, EventListener listener);

    static QPointer<EventSystem> s_current; // the bus enabled last, or the one Current() found
    std::unique_ptr<std::map<std::type_index, std::shared_ptr<std::vector<EventListener>>>> eventListeners;
};

} // namespace Events
