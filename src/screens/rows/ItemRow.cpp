#include "screens/rows/ItemRow.h"

ItemRow::ItemRow(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void ItemRow::SetAsOnly(bool /*isOnly*/)
{}
