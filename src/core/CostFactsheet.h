#pragma once

#include "core/CandleEntity.h"
#include "core/CostEntityType.h"
#include "core/CostItem.h"
#include "core/CostValuteEnum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A candle cost sheet: its items, in screen order, and the candle they cost.
class CostFactsheet {
public:
    // A sheet with one new item per configured default kind.
    CostFactsheet();
    // A sheet with one new item per given kind; a null list gives no items.
    explicit CostFactsheet(const std::shared_ptr<std::vector<CostEntityType>> &entities);
    explicit CostFactsheet(const std::vector<CostEntityType> &entities);

    // True when the shares of that kind's items add up to exactly 0 or 100.
    bool IsFullPercentage(CostEntityType type) const;
    // The sheet's own items (not copies), in sheet order.
    CostItemList GetEntities(CostEntityType type) const;
    CostItemList GetEntitiesExcluding(const std::vector<CostEntityType> &excludes) const;
    // Per-candle value of all items of one kind: PerItem for piece items,
    // PerUnit for weight items, LaborValue for labour, Price for additional
    // costs; 0 for other values or when the list holds an empty slot.
    double GetEntitiesValue(CostEntityType type) const;

    std::int32_t Id = 0;
    std::string Name = "New cost report";
    CostValuteEnum CostValute = CostValuteEnum::Euro;
    CostItemList CostItems;
    std::shared_ptr<CandleEntity> Candle;
};
