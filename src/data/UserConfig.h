#pragma once

#include "core/CostEntityType.h"
#include "core/CostValuteEnum.h"
#include "core/WeightValute.h"
#include "platform/orm/Record.h"

#include <string>
#include <vector>

// The one row of the configuration table. A new UserConfig holds the
// settings of a fresh installation.
class UserConfig {
public:
    int Id = 0;
    ::WeightValute WeightValute = ::WeightValute::Gram;
    CostValuteEnum CostValute = CostValuteEnum::Euro;
    // The default kinds of a new cost sheet, as enumeration names each followed
    // by a comma ("Q_Jars,W_Wax,"); a comma behind the last name is optional.
    std::string DefaultCostFactsheet = "Q_Jars,Q_Wicks,W_FragranceOils,W_Wax";
    double DefaultCostPerHour = 0;

    // Despite its name, turns the text into the list of kinds: blank pieces,
    // unknown names and "None" are skipped; order and repeats are kept.
    std::vector<CostEntityType> DefaultCostItemsToString() const;

    // The table "UserConfig", one column per property in the order above.
    static const platform::orm::Table<UserConfig> &table();
};
