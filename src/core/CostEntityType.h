#pragma once

#include <cstdint>

// The kind of a cost item. Value 10 is not assigned.
enum class CostEntityType : std::int32_t {
    None = 0,
    W_Wax = 1,
    W_FragranceOils = 2,
    Q_Jars = 3,
    Q_Wicks = 4,
    Q_Lids = 5,
    Q_Labels = 6,
    Q_ThanksCart = 7,
    Q_Box = 8,
    Q_WickStick = 9,
    Q_Labor = 11,
    Q_AdditionalCost = 12,
};

// The class of an item: priced by weight, or by piece, time or amount.
enum class CostItemType : std::int32_t {
    Weight = 0,
    Quantity = 1,
};

// Which inputs a quantity row offers for an item.
enum class CostItemInputLayout : std::int32_t {
    Price = 0,
    PricePerHour = 1,
    Count = 2,
    Time = 3,
    Hidden = 4,
};
