#include "screens/rows/CostPanelPair.h"

#include "platform/Widgets.h"

CostPanelPair::CostPanelPair(int index, ItemRow *panel, std::shared_ptr<CostItem> item, CostValuteEnum costValute)
    : Index(index)
    , Panel(panel)
    , Item(std::move(item))
{
    if (Panel && Item)
        Panel->SetSlot(Item, costValute, Index);
}

void CostPanelPair::ChangeIndex(int index)
{
    Index = index;
    if (!Panel)
        return;
    Panel->ChangeIndex(index);
    platform::ScreenObject row;
    row.bind(Panel);
    row.setSiblingIndex(index);
}

void CostPanelPair::ChangeItem(std::shared_ptr<CostItem> item, bool setNew)
{
    Item = std::move(item);
    if (setNew && Panel && Item)
        Panel->Reset(Item);
}
