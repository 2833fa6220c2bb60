#pragma once

#include "core/CostItem.h"
#include "core/CostValuteEnum.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

class CostCalculatorPanel;

// Ties one list row to one item and its position in the list.
class CostPanelPair {
public:
    CostPanelPair() = default;
    // Binds the row to the item and fills it.
    CostPanelPair(int index, QQuickItem *panel, std::shared_ptr<CostItem> item, CostCalculatorPanel *parent,
                  CostValuteEnum costValute);

    // Renumbers the pair and its row, and moves the row to that place in the list.
    void ChangeIndex(int index, bool isMix);
    // Rebinds the pair; with setNew a calculator row also refills itself from item.
    void ChangeItem(std::shared_ptr<CostItem> item, bool setNew, bool isMix);

    int Index = 0;
    QPointer<QQuickItem> Panel;
    std::shared_ptr<CostItem> Item;
};
