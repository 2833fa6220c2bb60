#include "screens/cost/CostPanelPair.h"

#include "platform/Widgets.h"
#include "screens/cost/CostItemSlot.h"

CostPanelPair::CostPanelPair(int index, QQuickItem *panel, std::shared_ptr<CostItem> item,
                             CostCalculatorPanel *parent, CostValuteEnum costValute)
    : Index(index)
    , Panel(panel)
    , Item(std::move(item))
{
    if (!Item)
        return;
    // The screen takes the row from the pool of the item's row kind.
    if (auto *slot = qobject_cast<CostItemSlot *>(Panel))
        slot->SetSlot(parent, Item, costValute, Index);
}

void CostPanelPair::ChangeIndex(int index, bool isMix)
{
    Index = index;
    if (!isMix) {
        if (auto *slot = qobject_cast<CostItemSlot *>(Panel))
            slot->_index = index;
    }
    platform::ScreenObject row;
    row.bind(Panel);
    row.setSiblingIndex(index);
}

void CostPanelPair::ChangeItem(std::shared_ptr<CostItem> item, bool setNew, bool isMix)
{
    Item = std::move(item);
    if (!setNew || isMix || !Item)
        return;
    if (auto *slot = qobject_cast<CostItemSlot *>(Panel))
        slot->Reset(Item);
}
