#include "screens/cost/CostWeightSlot.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/ResourceManager.h"
#include "core/StringConvert.h"
#include "core/Utils.h"
#include "screens/CostCalculatorPanel.h"

CostWeightSlot::CostWeightSlot(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void CostWeightSlot::lookUpBoxes()
{
    if (!_recTransform)
        _recTransform.bind(this);
    if (!_infoRecTransform)
        _infoRecTransform.bind(InfoPanel_O.item());
}

void CostWeightSlot::SetSlot(CostCalculatorPanel *parent, std::shared_ptr<CostItem> item, CostValuteEnum valute,
                             int index)
{
    if (!item)
        return;
    _isSetted = false;
    lookUpBoxes();
    if (_objectSize == 0)
        _objectSize = float(_recTransform.height());
    _parent = parent;
    _cValute = valute;
    _weightEntity = std::move(item);
    _index = index;
    LabelImage.setPicture(ResourceManager::GetSprite(_weightEntity->QType).path);
    setCostValutes();
    setWeightValutes();
    setLabelUI(*_weightEntity);
    setInfoUI(*_weightEntity, true);
    _isSetted = true;
    emit itemBound();
}

// The refill must not read its own half-written inputs back into the new item.
void CostWeightSlot::Reset(std::shared_ptr<CostItem> item)
{
    if (!item)
        return;
    const bool wasSetted = _isSetted;
    _isSetted = false;
    _weightEntity = std::move(item);
    LabelImage.setPicture(ResourceManager::GetSprite(_weightEntity->QType).path);
    setCostValutes();
    setWeightValutes();
    setLabelUI(*_weightEntity);
    setInfoUI(*_weightEntity, false);
    _isSetted = wasSetted;
    emit itemBound();
}

void CostWeightSlot::setCostValutes()
{
    const std::string symbol = StringConvert::ToString(_cValute);
    LabelCostValuteText.setText(symbol);
    InfoCostValuteText.setText(symbol);
}

void CostWeightSlot::setWeightValutes()
{
    LabelWeightValuteText.setText(StringConvert::ToString(_weightEntity->LabelWeightValute));
    InfoWeightValuteText.setText(StringConvert::ToString(_weightEntity->WeightValute));
}

void CostWeightSlot::setLabelUI(const CostItem &item)
{
    LabelNameText.setText(item.Name);
    const double perLabelUnit = Calcs::ConvertCost(item.WeightValute, item.LabelWeightValute, item.PerUnit());
    LabelValueText.setText(StringConvert::DoubleToString(perLabelUnit, 3));
}

void CostWeightSlot::setInfoUI(const CostItem &item, bool withPercentage)
{
    writeQuietly(InfoPriceText, NumberText::General(item.Price));
    writeQuietly(InfoWeightText, NumberText::General(item.Weight));
    if (withPercentage)
        writeQuietly(InfoPercentageText, NumberText::General(item.Percentage));
}

void CostWeightSlot::writeQuietly(const platform::TextInput &input, const std::string &text)
{
    const bool wasSetted = _isSetted;
    _isSetted = false;
    input.setText(text);
    _isSetted = wasSetted;
}

void CostWeightSlot::SetAsOnly(bool isOnly)
{
    if (!_weightEntity)
        return;
    if (isOnly)
        _weightEntity->Percentage = 100;
    InfoPercentageText.setEditable(!isOnly);
    writeQuietly(InfoPercentageText, NumberText::General(_weightEntity->Percentage));
    NotifyParent(false);
}

void CostWeightSlot::OnInputValueChanged()
{
    if (_isSetted)
        Calculate_BTN();
}

void CostWeightSlot::Calculate_BTN()
{
    if (!_weightEntity)
        return;
    getInputs();
    UpdateEntity();
    setLabelUI(*_weightEntity);
}

void CostWeightSlot::getInputs()
{
    tempPercentage = tempPrice = tempWeight = 0;
    tempPrice = NumberText::Parse(InfoPriceText.textUtf8());
    tempWeight = NumberText::Parse(InfoWeightText.textUtf8());
    tempPercentage = NumberText::Parse(InfoPercentageText.textUtf8());
}

void CostWeightSlot::UpdateEntity()
{
    _weightEntity->Percentage = tempPercentage;
    _weightEntity->Price = tempPrice;
    _weightEntity->Weight = tempWeight;
    NotifyParent(false);
}

void CostWeightSlot::NotifyParent(bool setNew)
{
    if (_parent && _weightEntity)
        _parent->UpdateItem(_weightEntity, setNew, _index);
}

void CostWeightSlot::ChangeWeightEditValue()
{
    if (!_weightEntity)
        return;
    _weightEntity->WeightValute = Utils::GetNextWeightValute(_weightEntity->WeightValute);
    InfoWeightValuteText.setText(StringConvert::ToString(_weightEntity->WeightValute));
    NotifyParent(false);
    if (_isSetted)
        Calculate_BTN();
}

void CostWeightSlot::ChangeWeightLabelValue()
{
    if (!_weightEntity)
        return;
    _weightEntity->LabelWeightValute = Utils::GetNextWeightValute(_weightEntity->LabelWeightValute);
    LabelWeightValuteText.setText(StringConvert::ToString(_weightEntity->LabelWeightValute));
    setLabelUI(*_weightEntity);
    NotifyParent(false);
}

void CostWeightSlot::ShowInfoPanel()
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

QString CostWeightSlot::kindName() const
{
    return _weightEntity ? QString::fromStdString(StringConvert::TypeToString(_weightEntity->QType)) : QString();
}

void CostWeightSlot::ShowConfigPanel()
{
    ConfigNameText.setText(QString());
    _configShown = true;
    ConfigPanel_O.setActive(true);
}

void CostWeightSlot::CloseConfigPanel()
{
    _configShown = false;
    ConfigPanel_O.setActive(false);
}

void CostWeightSlot::Apply()
{
    if (!_weightEntity)
        return;
    const QString name = ConfigNameText.text();
    if (!name.trimmed().isEmpty()) {
        _weightEntity->Name = name.toStdString();
        LabelNameText.setText(name);
    }
    NotifyParent(false);
    CloseConfigPanel();
}

void CostWeightSlot::Discard()
{
    ConfigNameText.setText(QString());
    CloseConfigPanel();
}

void CostWeightSlot::CleanEntity()
{
    NotifyParent(true);
    CloseConfigPanel();
}

void CostWeightSlot::DelteItem_BTN()
{
    if (_parent && _weightEntity)
        _parent->DeleteItem(_index, _weightEntity->Id, _weightEntity->QType);
    wipeObject();
}

void CostWeightSlot::MoveItemUp()
{
    if (_parent)
        _parent->MoveItem(false, _index);
}

void CostWeightSlot::MoveItemDown()
{
    if (_parent)
        _parent->MoveItem(true, _index);
}

// A pooled row comes back folded, with its configuration panel closed.
void CostWeightSlot::wipeObject()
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
