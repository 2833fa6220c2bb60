#pragma once

// Marks the components that edit one cost item in a list row.
class ICostSlot {
public:
    virtual ~ICostSlot() = default;
};
