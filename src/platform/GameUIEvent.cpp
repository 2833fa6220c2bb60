#include "platform/GameUIEvent.h"

GameUIEvent GameUIEvent::NewEvent(GameUI type) const
{
    GameUIEvent e;
    e.Type = type;
    return e;
}

GameUIEvent GameUIEvent::NewEvent(ClickCallback onClick, GameUI type) const
{
    GameUIEvent e;
    e.Type = type;
    e.OnClick = std::move(onClick);
    return e;
}

GameUIEvent GameUIEvent::NewEvent(bool active, GameUI type) const
{
    GameUIEvent e;
    e.Type = type;
    e.Active = active;
    return e;
}
