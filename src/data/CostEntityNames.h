#pragma once

#include "core/CostEntityType.h"

#include <optional>
#include <string_view>

// The enumeration names of the item kinds ("Q_Jars", "W_Wax", ...), as the
// configuration row stores them. Not the display names shown on screen.
namespace CostEntityNames {

// The name of a kind, "None" included; empty for a value that names no kind (10, 99).
std::string_view ToName(CostEntityType type);

// The kind with exactly this name (case-sensitive, no trimming), "None" included.
std::optional<CostEntityType> FromName(std::string_view name);

} // namespace CostEntityNames
