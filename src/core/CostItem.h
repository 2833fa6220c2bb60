#pragma once

#include "core/CostEntityType.h"
#include "core/WeightValute.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One line of a cost or mix sheet. What Price, Count and Weight hold depends
// on the kind:
//   wax, fragrance oil, mix ingredient: Price paid for Weight (in WeightValute)
//   jars ... wick stickers:             Price of a pack of Count pieces
//   labour:                             Price per hour, Count minutes, Weight candles made
//   additional cost:                    Price per candle
class CostItem {
public:
    // Defaults come from the configuration cache at the moment of construction.
    CostItem(int id, CostEntityType itemType);

    // Copies every field of item into this one.
    void SetItem(const CostItem &item);

    // Derived on every read. An undefined quotient (0 / 0) reads 0; a non-zero
    // amount over 0 reads +/-infinity.
    double PerUnit() const;    // Price / Weight: price per WeightValute unit
    double PerItem() const;    // Price / Count: price per piece
    double LaborValue() const; // labour cost per candle

    std::int32_t Id = 0;
    CostItemType ItemType = CostItemType::Weight;
    std::string Name = "--";
    double Price = 0;
    double Count = 0;
    CostEntityType QType = CostEntityType::None;
    double Weight = 0;
    double WeightInMix = 0; // mix sheets: weight in the batch, in LabelWeightValute
    double Percentage = 0;  // weight items: share within its kind or mix
    ::WeightValute WeightValute = ::WeightValute::Gram;
    ::WeightValute LabelWeightValute = ::WeightValute::Gram; // display unit of the row's price

private:
    double getLaborValue() const;
};

// The items of a sheet. A null entry is an empty slot.
using CostItemList = std::vector<std::shared_ptr<CostItem>>;
