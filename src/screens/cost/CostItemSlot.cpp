#include "screens/cost/CostItemSlot.h"

#include "core/StringConvert.h"

CostItemSlot::CostItemSlot(QQuickItem *parent)
    : FoldingItemRow(parent)
{}

QString CostItemSlot::kindName() const
{
    return item() ? QString::fromStdString(StringConvert::TypeToString(item()->QType)) : QString();
}

void CostItemSlot::setAmountMissing(bool missing)
{
    if (m_amountMissing == missing)
        return;
    m_amountMissing = missing;
    emit amountMissingChanged();
}
