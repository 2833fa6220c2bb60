/*
 * Fires events through a local bus and checks who receives them, then checks the UI event's
 * builder methods. The bus tests register lambdas that count or record calls, fire an event, and
 * compare the results. Delivery follows the run-time type of the event, calls follow the order of
 * registration, and a subscription stays once made. The last test uses one event as a factory and
 * reads the fields of the events it returns.
 */
#include "platform/EventSystem.h"
#include "platform/GameUIEvent.h"

#include <gtest/gtest.h>

#include <typeindex>

using Events::EventParameter;
using Events::EventSystem;

namespace {

// Adds no members: its run-time type alone sets it apart from GameUIEvent, and that is what the
// delivery tests need.
class NarrowerEvent : public GameUIEvent {};

TEST(EventSystem, DeliversByExactRunTimeTypeOnly)
{
    EventSystem bus;
    int asBase = 0;
    int asGameUI = 0;
    int asNarrower = 0;
    bus.RegisterListener<EventParameter>([&](EventParameter &) { ++asBase; });
    bus.RegisterListener<GameUIEvent>([&](GameUIEvent &) { ++asGameUI; });
    bus.RegisterListener<NarrowerEvent>([&](NarrowerEvent &) { ++asNarrower; });

    GameUIEvent plain;
    bus.FireEvent(plain);
    NarrowerEvent narrower;
    // The static type is the base, so dispatch by declared type would raise asBase, and dispatch
    // up the class chain would raise asGameUI a second time.
    EventParameter &viewedAsBase = narrower;
    bus.FireEvent(viewedAsBase);

    EXPECT_EQ(asBase, 0);
    EXPECT_EQ(asGameUI, 1);
    EXPECT_EQ(asNarrower, 1);
}

TEST(EventSystem, ACallbackRegisteredTwiceIsCalledTwiceInOrder)
{
    EventSystem bus;
    std::vector<int> calls;
    // Kept in a variable so that the same callable can be registered on both sides of the second
    // one, giving 1, 2, 1.
    const std::function<void(GameUIEvent &)> first = [&](GameUIEvent &) { calls.push_back(1); };
    bus.RegisterListener<GameUIEvent>(first);
    bus.RegisterListener<GameUIEvent>([&](GameUIEvent &) { calls.push_back(2); });
    bus.RegisterListener<GameUIEvent>(first);

    GameUIEvent event;
    bus.FireEvent(event);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST(EventSystem, UnsubscribedEventsAreDroppedAndReportedUnregistered)
{
    EventSystem bus;
    GameUIEvent event;
    EXPECT_FALSE(bus.IsRegistered(event));
    EXPECT_FALSE(bus.ExistListener(std::type_index(typeid(GameUIEvent))));
    bus.FireEvent(event); // no subscription at all

    bus.RegisterListener<NarrowerEvent>([](NarrowerEvent &) { FAIL() << "wrong type delivered"; });
    bus.FireEvent(event); // a subscription, but not for this type
    EXPECT_FALSE(bus.IsRegistered(event));
    EXPECT_TRUE(bus.IsRegistered(NarrowerEvent()));
    // Passing a null callback neither fails nor removes the existing subscription.
    bus.UnregisterListener<NarrowerEvent>(nullptr);
    EXPECT_TRUE(bus.IsRegistered(NarrowerEvent())) << "subscriptions last as long as the bus";
}

TEST(GameUIEvent, NewEventBuildsAFreshEventEachTime)
{
    GameUIEvent factory;
    // Both fields are set first, so an event that merely copied the factory would show SupportUs
    // or an active flag below.
    factory.Type = GameUI::SupportUs;
    factory.Active = true;

    const GameUIEvent plain = factory.NewEvent(GameUI::RateUsPopup);
    EXPECT_EQ(plain.Type, GameUI::RateUsPopup);
    EXPECT_FALSE(plain.Active);
    EXPECT_FALSE(plain.OnClick);

    bool clicked = false;
    const GameUIEvent withCallback = factory.NewEvent([&clicked](bool taken) { clicked = taken; }, GameUI::GoProPopup);
    EXPECT_EQ(withCallback.Type, GameUI::GoProPopup);
    EXPECT_FALSE(withCallback.Active);
    ASSERT_TRUE(withCallback.OnClick);
    withCallback.OnClick(true);
    EXPECT_TRUE(clicked);

    const GameUIEvent shown = factory.NewEvent(true, GameUI::QuickCalcs);
    EXPECT_EQ(shown.Type, GameUI::QuickCalcs);
    EXPECT_TRUE(shown.Active);

    EXPECT_EQ(factory.Type, GameUI::SupportUs) << "the factory event is left untouched";
    EXPECT_TRUE(factory.Active);
}

} // namespace
