#pragma once

#include "core/CostItem.h"
#include "platform/Widgets.h"
#include "screens/cost/ICostSlot.h"
#include "screens/rows/FoldingItemRow.h"

#include <QString>

// What the weight and quantity rows share beyond the folding row: the kind's
// icon and name, and the value per unit with its currency on the face.
class CostItemSlot : public FoldingItemRow, public ICostSlot {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *labelValueText READ get_labelValueText WRITE set_labelValueText)
    Q_PROPERTY(QQuickItem *labelCostValuteText READ get_labelCostValuteText WRITE set_labelCostValuteText)
    Q_PROPERTY(QQuickItem *labelImage READ get_labelImage WRITE set_labelImage)
    // The look: the kind's name under the item's name.
    Q_PROPERTY(QString kindName READ kindName NOTIFY itemBound)
    // The look: a price is typed but the amount it divides by is 0, so the
    // field of that amount is marked until it is filled in.
    Q_PROPERTY(bool amountMissing READ isAmountMissing NOTIFY amountMissingChanged)
    CANDLE_WIDGET(Label, LabelValueText, labelValueText)
    CANDLE_WIDGET(Label, LabelCostValuteText, labelCostValuteText)
    CANDLE_WIDGET(Image, LabelImage, labelImage)

public:
    QString kindName() const;
    bool isAmountMissing() const { return m_amountMissing; }

signals:
    void amountMissingChanged();

protected:
    explicit CostItemSlot(QQuickItem *parent = nullptr);

    void setAmountMissing(bool missing);

private:
    bool m_amountMissing = false;
};
