#pragma once

#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

#include <QString>

// The rows of the recipe sheet. Each is made once by the page and then filled
// and emptied: SetSlot moves the row to the end of its list, writes its labels
// and shows it; HideSlot hides it and empties its labels.
class ReceiptRowSlot : public platform::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The row is in use.
    bool isActive = false;

protected:
    explicit ReceiptRowSlot(QQuickItem *parent = nullptr);

    void moveToEnd();
    void activate();
    void deactivate();
};

// A section's heading with its column captions.
class ReceiptSectionTitleSlot : public ReceiptRowSlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *titleText READ get_titleText WRITE set_titleText)
    Q_PROPERTY(QQuickItem *column1Text READ get_column1Text WRITE set_column1Text)
    Q_PROPERTY(QQuickItem *column2Text READ get_column2Text WRITE set_column2Text)
    Q_PROPERTY(QQuickItem *column3Text READ get_column3Text WRITE set_column3Text)
    Q_PROPERTY(QQuickItem *column4Text READ get_column4Text WRITE set_column4Text)
    CANDLE_WIDGET(Label, titleText, titleText)
    CANDLE_WIDGET(Label, column1Text, column1Text)
    CANDLE_WIDGET(Label, column2Text, column2Text)
    CANDLE_WIDGET(Label, column3Text, column3Text)
    CANDLE_WIDGET(Label, column4Text, column4Text)

public:
    explicit ReceiptSectionTitleSlot(QQuickItem *parent = nullptr);

    void SetSlot(const QString &title, const QString &c1, const QString &c2, const QString &c3, const QString &c4);
    void HideSlot();
};

// One item of a section.
class ReceiptItemRowSlot : public ReceiptRowSlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *nameText READ get_nameText WRITE set_nameText)
    Q_PROPERTY(QQuickItem *percentageText READ get_percentageText WRITE set_percentageText)
    Q_PROPERTY(QQuickItem *containText READ get_containText WRITE set_containText)
    Q_PROPERTY(QQuickItem *costPerUnitText READ get_costPerUnitText WRITE set_costPerUnitText)
    Q_PROPERTY(QQuickItem *priceText READ get_priceText WRITE set_priceText)
    CANDLE_WIDGET(Label, nameText, nameText)
    CANDLE_WIDGET(Label, percentageText, percentageText)
    CANDLE_WIDGET(Label, containText, containText)
    CANDLE_WIDGET(Label, costPerUnitText, costPerUnitText)
    CANDLE_WIDGET(Label, priceText, priceText)

public:
    explicit ReceiptItemRowSlot(QQuickItem *parent = nullptr);

    void SetSlot(const QString &name, const QString &percentage, const QString &contain, const QString &cps,
                 const QString &price);
    void HideSlot();
};

// A section's total.
class ReceiptSectionTotalSlot : public ReceiptRowSlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *totalText READ get_totalText WRITE set_totalText)
    CANDLE_WIDGET(Label, totalText, totalText)

public:
    explicit ReceiptSectionTotalSlot(QQuickItem *parent = nullptr);

    void SetSlot(const QString &total);
    void HideSlot();
};
