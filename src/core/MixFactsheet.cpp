#include "core/MixFactsheet.h"

#include "data/UserConfigManager.h"

MixFactsheet::MixFactsheet()
    : CostValute(UserConfigManager::CostValute())
    , CostWeightValute(UserConfigManager::WeightValute())
    , ResultWeightValute(UserConfigManager::WeightValute())
{
}
