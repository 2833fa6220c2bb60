#pragma once

#include "core/CostItem.h"
#include "core/CostValuteEnum.h"
#include "screens/rows/ItemRow.h"

#include <QPointer>

#include <memory>

// Ties one list row to one item and its position in the list.
class CostPanelPair {
public:
    CostPanelPair() = default;
    // Binds the row to the item and fills it.
    CostPanelPair(int index, ItemRow *panel, std::shared_ptr<CostItem> item, CostValuteEnum costValute);

    // Renumbers the pair and its row, and moves the row to that place in the list.
    void ChangeIndex(int index);
    // Rebinds the pair; with setNew the row also refills itself from item.
    void ChangeItem(std::shared_ptr<CostItem> item, bool setNew);

    int Index = 0;
    QPointer<ItemRow> Panel;
    std::shared_ptr<CostItem> Item;
};
