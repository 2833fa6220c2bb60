#pragma once

#include "core/CostEntityType.h"
#include "core/Sprite.h"

// The icons of the item kinds.
class ResourceManager {
public:
    ResourceManager() = delete;

    // None, value 10 and unknown values have no picture.
    static Sprite GetSprite(CostEntityType type);
};
