#pragma once

#include <string>

namespace Events {

// The base of every bus event. Delivery goes by the event's exact run-time type.
class EventParameter {
public:
    virtual ~EventParameter() = default;
    std::string EventDescription;
};

} // namespace Events
