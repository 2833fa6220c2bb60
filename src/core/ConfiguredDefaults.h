#pragma once

#include "core/CostEntityType.h"
#include "core/CostValuteEnum.h"
#include "core/WeightValute.h"

#include <memory>
#include <vector>

// What new records take from the user's settings. The configuration store
// installs its cache here when it loads; until then records get the defaults
// of a fresh install (grams, euro, no labour rate, no default kinds).
class ConfiguredDefaults {
public:
    virtual ~ConfiguredDefaults() = default;

    virtual ::WeightValute WeightValute() const = 0;
    virtual ::CostValuteEnum CostValute() const = 0;
    virtual double DefaultCostPerHour() const = 0;
    // Null when no default kinds are known.
    virtual std::shared_ptr<std::vector<CostEntityType>> DefaultCostFactsheet() const = 0;

    // The installed source, or the fresh-install defaults. The source must
    // outlive every record made after it was installed.
    static const ConfiguredDefaults &Current();
    static void Install(const ConfiguredDefaults *source);
};
