#pragma once

#include "screens/cost/CostItemSlot.h"
#include "screens/cost/ItemInputSlot.h"

// A row for a piece-priced item, labour or an additional cost.
class CostQuantitySlot : public CostItemSlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *label_O READ get_label_O WRITE set_label_O)
    Q_PROPERTY(QQuickItem *labelValuteText READ get_labelValuteText WRITE set_labelValuteText)
    Q_PROPERTY(ItemInputSlot *firstInfoInput MEMBER FirstInfoInput)
    Q_PROPERTY(ItemInputSlot *secondInfoInput MEMBER SecondInfoInput)
    // The look follows the row's form.
    Q_PROPERTY(CostQuanitytUIType uiType READ uiType NOTIFY uiTypeChanged)
    CANDLE_WIDGET(ScreenObject, Label_O, label_O)
    CANDLE_WIDGET(Label, LabelValuteText, labelValuteText)

public:
    enum class CostQuanitytUIType : qint32 {
        Normal = 0,
        Labor = 1,
        AdditionalCost = 2,
    };
    Q_ENUM(CostQuanitytUIType)

    explicit CostQuantitySlot(QQuickItem *parent = nullptr);

    ItemInputSlot *FirstInfoInput = nullptr;
    ItemInputSlot *SecondInfoInput = nullptr;

    Q_INVOKABLE void OnInputValueChanged();
    Q_INVOKABLE void Calculate_BTN();

    const std::shared_ptr<CostItem> &item() const override { return _quantityEntity; }
    CostQuanitytUIType uiType() const { return _uiType; }

signals:
    void uiTypeChanged();

protected:
    void setEntity(std::shared_ptr<CostItem> item) override { _quantityEntity = std::move(item); }
    // The form follows the item's kind when the row is taken, not on a refill.
    void fill(bool refill) override;
    void fillInputs() override;

private:
    void setInfoInputItems(const CostItem &item);
    void setLabelUI(const CostItem &item);
    void setCostValutes();
    static CostQuanitytUIType getUIType(CostEntityType type);
    CostItemInputLayout getFirstInfoInputLayout() const;
    CostItemInputLayout getSecondInfoInputLayout() const;
    static QString getInfoInputLabelText(CostItemInputLayout layout);
    void getInputs();
    void UpdateEntity();

    bool _dontUpdate = false;
    std::shared_ptr<CostItem> _quantityEntity;
    CostQuanitytUIType _uiType = CostQuanitytUIType::Normal;
    double tempPrice = 0;
    double tempCount = 0;
    double tempCandles = 0;
};
