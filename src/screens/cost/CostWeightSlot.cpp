#include "screens/cost/CostWeightSlot.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/ResourceManager.h"
#include "core/StringConvert.h"

CostWeightSlot::CostWeightSlot(QQuickItem *parent)
    : CostItemSlot(parent)
{}

void CostWeightSlot::fill(bool refill)
{
    LabelImage.setPicture(ResourceManager::GetSprite(_weightEntity->QType).path);
    setCostValutes();
    setWeightValutes();
    setLabelUI(*_weightEntity);
    setInfoUI(*_weightEntity, !refill);
}

void CostWeightSlot::fillInputs()
{
    setCostValutes();
    setWeightValutes();
    setInfoUI(*_weightEntity, false);
    showShare(m_shownShare);
}

void CostWeightSlot::setCostValutes()
{
    const std::string symbol = StringConvert::ToString(_cValute);
    LabelCostValuteText.setText(symbol);
    InfoCostValuteText.setText(symbol);
}

void CostWeightSlot::setWeightValutes()
{
    m_inputs.showValutes(*_weightEntity);
}

void CostWeightSlot::setLabelUI(const CostItem &item)
{
    LabelNameText.setText(item.Name);
    const double perLabelUnit = Calcs::ConvertCost(item.WeightValute, item.LabelWeightValute, item.PerUnit());
    LabelValueText.setText(StringConvert::DoubleToString(perLabelUnit, 3));
    setAmountMissing(item.Price != 0 && item.Weight == 0);
}

void CostWeightSlot::setInfoUI(const CostItem &item, bool withPercentage)
{
    writeQuietly(InfoPriceText, NumberText::General(item.Price));
    writeQuietly(InfoWeightText, NumberText::General(item.Weight));
    if (withPercentage)
        showShare(item.Percentage);
}

void CostWeightSlot::showShare(double percentage)
{
    m_shownShare = percentage;
    writeQuietly(InfoPercentageText, NumberText::General(percentage));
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
    if (m_percentageEditable == isOnly) {
        m_percentageEditable = !isOnly;
        emit percentageEditableChanged();
    }
    showShare(_weightEntity->Percentage);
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
    tempPrice = _weightEntity->Price;
    tempWeight = _weightEntity->Weight;
    tempPercentage = m_shownShare;
    m_inputs.read(tempPrice, tempWeight, tempPercentage);
    m_shownShare = tempPercentage;
}

void CostWeightSlot::UpdateEntity()
{
    _weightEntity->Percentage = tempPercentage;
    _weightEntity->Price = tempPrice;
    _weightEntity->Weight = tempWeight;
    NotifyParent(false);
}

void CostWeightSlot::ChangeWeightEditValue()
{
    if (!_weightEntity)
        return;
    m_inputs.nextWeightValute(*_weightEntity);
    NotifyParent(false);
    OnInputValueChanged();
}

void CostWeightSlot::ChangeWeightLabelValue()
{
    if (!_weightEntity)
        return;
    m_inputs.nextLabelWeightValute(*_weightEntity);
    setLabelUI(*_weightEntity);
    NotifyParent(false);
}
