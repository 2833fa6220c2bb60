#pragma once

#include "platform/EventParameter.h"

#include <cstdint>
#include <functional>

// What a GameUIEvent asks for.
enum class GameUI : std::int32_t {
    QuickCalcs = 0,
    RateUsPopup = 1,
    GoProPopup = 2,
    SupportUs = 3,
};

// Asks for a popup or panel. OnClick is handed to the popup, which calls it
// once when it closes: true when the user took its action.
class GameUIEvent : public Events::EventParameter {
public:
    using ClickCallback = std::function<void(bool)>;

    GameUI Type = GameUI::QuickCalcs;
    bool Active = false;
    ClickCallback OnClick;

    // Each returns a new event and leaves this one untouched.
    GameUIEvent NewEvent(GameUI type) const;
    GameUIEvent NewEvent(ClickCallback onClick, GameUI type) const;
    GameUIEvent NewEvent(bool active, GameUI type) const;
};
