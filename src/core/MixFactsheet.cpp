/*
 * Copies the configured currency and weight unit into each new mix, replacing the header's Euro
 * and gram initialisers.
 */
#include "core/MixFactsheet.h"

#include "core/ConfiguredDefaults.h"

MixFactsheet::MixFactsheet()
    : CostValute(ConfiguredDefaults::Current().CostValute())
    , CostWeightValute(ConfiguredDefaults::Current().WeightValute())
    , ResultWeightValute(ConfiguredDefaults::Current().WeightValute())
{}
