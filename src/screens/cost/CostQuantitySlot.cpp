#include "screens/cost/CostQuantitySlot.h"

#include "core/NumberText.h"
#include "core/ResourceManager.h"
#include "core/StringConvert.h"
#include "data/KindNames.h"

CostQuantitySlot::CostQuantitySlot(QQuickItem *parent)
    : CostItemSlot(parent)
{}

void CostQuantitySlot::fill(bool refill)
{
    if (!refill) {
        const CostQuanitytUIType form = getUIType(_quantityEntity->QType);
        const bool formChanged = form != _uiType;
        _uiType = form;
        if (formChanged)
            emit uiTypeChanged();
    }
    setInfoInputItems(*_quantityEntity);
    LabelImage.setPicture(ResourceManager::GetSprite(_quantityEntity->QType).path);
    setCostValutes();
    setLabelUI(*_quantityEntity);
}

void CostQuantitySlot::fillInputs()
{
    setInfoInputItems(*_quantityEntity);
}

CostQuantitySlot::CostQuanitytUIType CostQuantitySlot::getUIType(CostEntityType type)
{
    switch (type) {
    case CostEntityType::Q_Labor:
        return CostQuanitytUIType::Labor;
    case CostEntityType::Q_AdditionalCost:
        return CostQuanitytUIType::AdditionalCost;
    default:
        return CostQuanitytUIType::Normal;
    }
}

CostItemInputLayout CostQuantitySlot::getFirstInfoInputLayout() const
{
    return _uiType == CostQuanitytUIType::Labor ? CostItemInputLayout::PricePerHour : CostItemInputLayout::Price;
}

CostItemInputLayout CostQuantitySlot::getSecondInfoInputLayout() const
{
    return static_cast<CostItemInputLayout>(static_cast<int>(_uiType) + 2);
}

QString CostQuantitySlot::getInfoInputLabelText(CostItemInputLayout layout)
{
    switch (layout) {
    case CostItemInputLayout::Price:
        return tr("Price:");
    case CostItemInputLayout::PricePerHour:
        return tr("Price per hour:");
    case CostItemInputLayout::Count:
        return tr("Count:");
    default:
        return QString();
    }
}

void CostQuantitySlot::setInfoInputItems(const CostItem &item)
{
    const std::string symbol = StringConvert::ToString(_cValute);
    const CostItemInputLayout first = getFirstInfoInputLayout();
    const CostItemInputLayout second = getSecondInfoInputLayout();
    if (FirstInfoInput)
        FirstInfoInput->SetSlot(first, getInfoInputLabelText(first), NumberText::General(item.Price), "", symbol);
    if (!SecondInfoInput)
        return;
    switch (_uiType) {
    case CostQuanitytUIType::Normal:
        SecondInfoInput->SetSlot(second, getInfoInputLabelText(second), NumberText::General(item.Count), "", "");
        break;
    case CostQuanitytUIType::Labor:
        SecondInfoInput->SetSlot(second, getInfoInputLabelText(second), StringConvert::GetTimeString(item.Count),
                                 NumberText::General(item.Weight), "");
        break;
    case CostQuanitytUIType::AdditionalCost:
        SecondInfoInput->SetSlot(second, QString(), "", "", "");
        break;
    }
}

void CostQuantitySlot::setCostValutes()
{
    LabelCostValuteText.setText(StringConvert::ToString(_cValute));
}

void CostQuantitySlot::setLabelUI(const CostItem &item)
{
    double value = 0;
    bool amountMissing = false;
    switch (_uiType) {
    case CostQuanitytUIType::AdditionalCost:
        LabelValuteText.setText(QString());
        value = item.Price;
        break;
    case CostQuanitytUIType::Labor:
        LabelValuteText.setText(KindNames::perPiece(item.QType));
        value = item.LaborValue();
        amountMissing = item.Price != 0 && item.Count != 0 && item.Weight == 0;
        break;
    case CostQuanitytUIType::Normal:
        LabelValuteText.setText(KindNames::perPiece(item.QType));
        value = item.PerItem();
        amountMissing = item.Price != 0 && item.Count == 0;
        break;
    }
    LabelNameText.setText(item.Name);
    LabelValueText.setText(StringConvert::DoubleToString(value, 3));
    setAmountMissing(amountMissing);
}

void CostQuantitySlot::OnInputValueChanged()
{
    if (_isSetted && !_dontUpdate)
        Calculate_BTN();
}

// Reading the time inputs may rewrite them; the flag keeps those writes from
// starting a second pass.
void CostQuantitySlot::Calculate_BTN()
{
    if (!_quantityEntity)
        return;
    _dontUpdate = true;
    getInputs();
    UpdateEntity();
    _dontUpdate = false;
    setLabelUI(*_quantityEntity);
}

// Groups not made yet keep the item's values.
void CostQuantitySlot::getInputs()
{
    tempPrice = FirstInfoInput ? FirstInfoInput->GetValue() : _quantityEntity->Price;
    tempCount = SecondInfoInput ? SecondInfoInput->GetValue() : _quantityEntity->Count;
    if (_quantityEntity->QType == CostEntityType::Q_Labor)
        tempCandles = SecondInfoInput ? SecondInfoInput->GetCandlesValue() : _quantityEntity->Weight;
}

void CostQuantitySlot::UpdateEntity()
{
    _quantityEntity->Price = tempPrice;
    _quantityEntity->Count = tempCount;
    if (_quantityEntity->QType == CostEntityType::Q_Labor)
        _quantityEntity->Weight = tempCandles;
    NotifyParent(false);
}
