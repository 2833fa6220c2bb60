/*
 * Holds the program-wide source of defaults for new records: a pointer set by Install, with
 * built-in values standing in while it is null.
 */
#include "core/ConfiguredDefaults.h"

namespace {

class FreshInstall final : public ConfiguredDefaults {
public:
    ::WeightValute WeightValute() const override { return ::WeightValute::Gram; }
    ::CostValuteEnum CostValute() const override { return ::CostValuteEnum::Euro; }
    double DefaultCostPerHour() const override { return 0; }
    std::shared_ptr<std::vector<CostEntityType>> DefaultCostFactsheet() const override { return nullptr; }
};

// Not owned. Installing null brings the built-in values back.
const ConfiguredDefaults *installed = nullptr;

} // namespace

const ConfiguredDefaults &ConfiguredDefaults::Current()
{
    // Created on first use, so Current() also works during static initialisation.
    static const FreshInstall freshInstall;
    return installed ? *installed : freshInstall;
}

void ConfiguredDefaults::Install(const ConfiguredDefaults *source)
{
    installed = source;
}
