#include "screens/mix/MixSlot.h"

#include "core/Calcs.h"
#include "core/NumberText.h"
#include "core/ResourceManager.h"
#include "core/StringConvert.h"

namespace {

// A redraw leaves an input alone while its text reads as the value, so that
// what the user is typing ("12.", "050") is never rewritten under them.
void showNumber(const platform::TextInput &input, double value, bool keepMatching)
{
    if (keepMatching && NumberText::Parse(input.textUtf8()) == value)
        return;
    input.setText(NumberText::General(value));
}

} // namespace

MixSlot::MixSlot(QQuickItem *parent)
    : FoldingItemRow(parent)
{}

QString MixSlot::kindIcon() const
{
    return _weightEntity ? platform::pictureUrl(ResourceManager::GetSprite(_weightEntity->QType).path) : QString();
}

void MixSlot::fill(bool refill)
{
    setCostValutes(refill);
    setWeightValutes();
    setLabelUI(*_weightEntity);
    setInfoUI(*_weightEntity, refill);
}

void MixSlot::fillInputs()
{
    InfoCostValuteText.setText(StringConvert::ToString(_cValute));
    setWeightValutes();
    setInfoUI(*_weightEntity, false);
}

// The share is written in full: a rounded text would be read back as a
// different share on the row's next edit.
void MixSlot::setCostValutes(bool keepMatching)
{
    showNumber(LabelPercentageValue, _weightEntity->Percentage, keepMatching);
    InfoCostValuteText.setText(StringConvert::ToString(_cValute));
}

void MixSlot::setWeightValutes()
{
    m_inputs.showValutes(*_weightEntity);
}

void MixSlot::setLabelUI(const CostItem &item)
{
    LabelNameText.setText(item.Name);
    ShowWeightInMix();
}

void MixSlot::ShowWeightInMix()
{
    if (_weightEntity)
        LabelWeightValue.setText(NumberText::Format(_weightEntity->WeightInMix, "0.##"));
}

void MixSlot::setInfoUI(const CostItem &item, bool keepMatching)
{
    showNumber(InfoPriceText, item.Price, keepMatching);
    showNumber(InfoWeightText, item.Weight, keepMatching);
}

// The share is on the face; the price and amount, until the row is first
// unfolded, only in the item.
bool MixSlot::validateInput()
{
    tempPrice = _weightEntity->Price;
    tempWeight = _weightEntity->Weight;
    tempPercentage = _weightEntity->Percentage;
    m_inputs.read(tempPrice, tempWeight, tempPercentage);
    return true;
}

void MixSlot::UpdateEntity()
{
    _weightEntity->Price = tempPrice;
    _weightEntity->Weight = tempWeight;
    _weightEntity->Percentage = tempPercentage;
    NotifyParent(false);
}

void MixSlot::OnInputValueChanged()
{
    if (_isSetted)
        Calculate_BTN();
}

void MixSlot::Calculate_BTN()
{
    if (!_weightEntity)
        return;
    validateInput();
    UpdateEntity();
}

// The amount bought keeps its number and now counts in the next unit.
void MixSlot::ChangeWeightEditValue()
{
    if (!_weightEntity)
        return;
    m_inputs.nextWeightValute(*_weightEntity);
    NotifyParent(false);
    OnInputValueChanged();
}

// The weight in the blend is converted along, so that the number beside the
// new unit is right also while the shares do not add up and the screen does
// not redraw the row.
void MixSlot::ChangeWeightLabelValue()
{
    if (!_weightEntity)
        return;
    const WeightValute from = m_inputs.nextLabelWeightValute(*_weightEntity);
    _weightEntity->WeightInMix =
        Calcs::ConvertValute(from, _weightEntity->LabelWeightValute, _weightEntity->WeightInMix);
    setLabelUI(*_weightEntity);
    NotifyParent(false);
}
