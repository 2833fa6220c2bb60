#include "screens/cost/CostQuantitySlot.h"

#include "core/NumberText.h"
#include "core/ResourceManager.h"
#include "core/StringConvert.h"
#include "screens/CostCalculatorPanel.h"

CostQuantitySlot::CostQuantitySlot(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void CostQuantitySlot::lookUpBoxes()
{
    if (!_recTransform)
        _recTransform.bind(this);
    if (!_infoRecTransform)
        _infoRecTransform.bind(InfoPanel_O.item());
}

void CostQuantitySlot::SetSlot(CostCalculatorPanel *parent, std::shared_ptr<CostItem> item, CostValuteEnum valute,
                               int index)
{
    if (!item)
        return;
    _isSetted = false;
    const CostQuanitytUIType form = getUIType(item->QType);
    const bool formChanged = form != _uiType;
    _uiType = form;
    lookUpBoxes();
    if (_objectSize == 0)
        _objectSize = float(_recTransform.height());
    _parent = parent;
    _cValute = valute;
    _quantityEntity = std::move(item);
    _index = index;
    fill();
    _isSetted = true;
    if (formChanged)
        emit uiTypeChanged();
    emit itemBound();
}

// The refill must not read its own half-written inputs back into the new item.
void CostQuantitySlot::Reset(std::shared_ptr<CostItem> item)
{
    if (!item)
        return;
    const bool wasSetted = _isSetted;
    _isSetted = false;
    _quantityEntity = std::move(item);
    fill();
    _isSetted = wasSetted;
    emit itemBound();
}

void CostQuantitySlot::fill()
{
    setInfoInputItems(*_quantityEntity);
    LabelImage.setPicture(ResourceManager::GetSprite(_quantityEntity->QType).path);
    setCostValutes();
    setLabelUI(*_quantityEntity);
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

std::string CostQuantitySlot::getInfoInputLabelText(CostItemInputLayout layout)
{
    switch (layout) {
    case CostItemInputLayout::Price:
        return "Price:";
    case CostItemInputLayout::PricePerHour:
        return "Price per hour:";
    case CostItemInputLayout::Count:
        return "Count:";
    default:
        return "";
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
        SecondInfoInput->SetSlot(second, "", "", "", "");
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
    switch (_uiType) {
    case CostQuanitytUIType::AdditionalCost:
        LabelValuteText.setText(QString());
        value = item.Price;
        break;
    case CostQuanitytUIType::Labor:
        LabelValuteText.setText(StringConvert::ToValuteString(item.QType));
        value = item.LaborValue();
        break;
    case CostQuanitytUIType::Normal:
        LabelValuteText.setText(StringConvert::ToValuteString(item.QType));
        value = item.PerItem();
        break;
    }
    LabelNameText.setText(item.Name);
    LabelValueText.setText(StringConvert::DoubleToString(value, 3));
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

void CostQuantitySlot::getInputs()
{
    tempPrice = FirstInfoInput ? FirstInfoInput->GetValue() : 0;
    tempCount = SecondInfoInput ? SecondInfoInput->GetValue() : 0;
    if (_quantityEntity->QType == CostEntityType::Q_Labor)
        tempCandles = SecondInfoInput ? SecondInfoInput->GetCandlesValue() : 0;
}

void CostQuantitySlot::UpdateEntity()
{
    _quantityEntity->Price = tempPrice;
    _quantityEntity->Count = tempCount;
    if (_quantityEntity->QType == CostEntityType::Q_Labor)
        _quantityEntity->Weight = tempCandles;
    NotifyParent(false);
}

void CostQuantitySlot::NotifyParent(bool setNew)
{
    if (_parent && _quantityEntity)
        _parent->UpdateItem(_quantityEntity, setNew, _index);
}

void CostQuantitySlot::ShowInfoPanel()
{
    lookUpBoxes();
    if (_infoShown) {
        _recTransform.setHeight(_objectSize);
    } else {
        CloseConfigPanel();
        _recTransform.setHeight(_recTransform.height() + _infoRecTransform.height());
    }
    _infoShown = !_infoShown;
    InfoPanel_O.setActive(_infoShown);
    emit infoShownChanged();
}

QString CostQuantitySlot::kindName() const
{
    return _quantityEntity ? QString::fromStdString(StringConvert::TypeToString(_quantityEntity->QType)) : QString();
}

void CostQuantitySlot::ShowConfigPanel()
{
    ConfigNameText.setText(QString());
    _configShown = true;
    ConfigPanel_O.setActive(true);
}

void CostQuantitySlot::CloseConfigPanel()
{
    _configShown = false;
    ConfigPanel_O.setActive(false);
}

void CostQuantitySlot::Apply()
{
    if (!_quantityEntity)
        return;
    const QString name = ConfigNameText.text();
    if (!name.trimmed().isEmpty()) {
        _quantityEntity->Name = name.toStdString();
        LabelNameText.setText(name);
    }
    NotifyParent(false);
    CloseConfigPanel();
}

void CostQuantitySlot::Discard()
{
    ConfigNameText.setText(QString());
    CloseConfigPanel();
}

void CostQuantitySlot::CleanEntity()
{
    NotifyParent(true);
    CloseConfigPanel();
}

void CostQuantitySlot::DelteItem_BTN()
{
    if (_parent && _quantityEntity)
        _parent->DeleteItem(_index, _quantityEntity->Id, _quantityEntity->QType);
    wipeObject();
}

void CostQuantitySlot::MoveItemUp()
{
    if (_parent)
        _parent->MoveItem(false, _index);
}

void CostQuantitySlot::MoveItemDown()
{
    if (_parent)
        _parent->MoveItem(true, _index);
}

// A pooled row comes back folded, with its configuration panel closed.
void CostQuantitySlot::wipeObject()
{
    if (_infoShown)
        ShowInfoPanel();
    if (_configShown)
        CloseConfigPanel();
    _index = 0;
    platform::ScreenObject self;
    self.bind(this);
    self.setAsLastSibling();
    setActive(false);
}
