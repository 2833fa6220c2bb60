#include "screens/recipe/ReceiptRowSlots.h"

ReceiptRowSlot::ReceiptRowSlot(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void ReceiptRowSlot::moveToEnd()
{
    platform::ScreenObject row;
    row.bind(this);
    row.setAsLastSibling();
}

void ReceiptRowSlot::activate()
{
    setActive(true);
    isActive = true;
}

void ReceiptRowSlot::deactivate()
{
    setActive(false);
}

ReceiptSectionTitleSlot::ReceiptSectionTitleSlot(QQuickItem *parent)
    : ReceiptRowSlot(parent)
{}

void ReceiptSectionTitleSlot::SetSlot(const QString &title, const QString &c1, const QString &c2, const QString &c3,
                                      const QString &c4)
{
    moveToEnd();
    titleText.setText(title);
    column1Text.setText(c1);
    column2Text.setText(c2);
    column3Text.setText(c3);
    column4Text.setText(c4);
    activate();
}

void ReceiptSectionTitleSlot::HideSlot()
{
    deactivate();
    for (const platform::Label *label : {&titleText, &column1Text, &column2Text, &column3Text, &column4Text})
        label->setText(QString());
    isActive = false;
}

ReceiptItemRowSlot::ReceiptItemRowSlot(QQuickItem *parent)
    : ReceiptRowSlot(parent)
{}

void ReceiptItemRowSlot::SetSlot(const QString &name, const QString &percentage, const QString &contain,
                                 const QString &cps, const QString &price)
{
    moveToEnd();
    nameText.setText(name);
    percentageText.setText(percentage);
    containText.setText(contain);
    costPerUnitText.setText(cps);
    priceText.setText(price);
    activate();
}

void ReceiptItemRowSlot::HideSlot()
{
    deactivate();
    for (const platform::Label *label : {&nameText, &percentageText, &containText, &costPerUnitText, &priceText})
        label->setText(QString());
    isActive = false;
}

ReceiptSectionTotalSlot::ReceiptSectionTotalSlot(QQuickItem *parent)
    : ReceiptRowSlot(parent)
{}

void ReceiptSectionTotalSlot::SetSlot(const QString &total)
{
    moveToEnd();
    totalText.setText(total);
    activate();
}

void ReceiptSectionTotalSlot::HideSlot()
{
    deactivate();
    totalText.setText(QString());
    isActive = false;
}
