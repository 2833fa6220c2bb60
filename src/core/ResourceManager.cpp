/*
 * Copies the icon path from the item kind table into a Sprite.
 */
#include "core/ResourceManager.h"

#include "core/CostEntityTable.h"

Sprite ResourceManager::GetSprite(CostEntityType type)
{
    return Sprite{std::string(CostEntityTextsOf(type).iconPath)};
}
