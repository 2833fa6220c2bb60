#include "screens/cost/CostPageCandleSlot.h"

#include "core/NumberText.h"
#include "core/StringConvert.h"
#include "core/Utils.h"

namespace {
constexpr double MaxOilPercentage = 99;
}

CostPageCandleSlot::CostPageCandleSlot(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void CostPageCandleSlot::SetSlot(std::shared_ptr<CandleEntity> candleEntity, CostValuteEnum valute)
{
    _candleEntity = std::move(candleEntity);
    _costValute = valute;
    setEntityUI();
}

// Filling both inputs must not calculate in between: the half-filled inputs
// would write the previous sheet's load into this candle.
void CostPageCandleSlot::setEntityUI()
{
    if (!_candleEntity)
        return;
    writeQuietly(WeightText, NumberText::General(_candleEntity->Weight));
    writeQuietly(OilsPercentageText, NumberText::General(_candleEntity->OilPercentage));
    WeightValuteText.setText(StringConvert::ToString(_candleEntity->WeightType));
}

void CostPageCandleSlot::writeQuietly(const platform::TextInput &input, const std::string &text)
{
    const bool was = m_writing;
    m_writing = true;
    input.setText(text);
    m_writing = was;
}

void CostPageCandleSlot::ChangeWeightEditValue()
{
    if (!_candleEntity)
        return;
    _candleEntity->WeightType = Utils::GetNextWeightValute(_candleEntity->WeightType);
    WeightValuteText.setText(StringConvert::ToString(_candleEntity->WeightType));
    emit Calculate();
}

void CostPageCandleSlot::OnInputChange()
{
    if (!m_writing)
        emit Calculate();
}

std::shared_ptr<CandleEntity> CostPageCandleSlot::GetStats()
{
    if (!_candleEntity)
        return nullptr;
    validateInput();
    _candleEntity->Weight = tempWeight;
    _candleEntity->OilPercentage = tempOildPercentage;
    return _candleEntity;
}

// Negative amounts are read as 0 (a load of -100 would divide by zero), and a
// load above 99 is capped; the input then shows the value used.
bool CostPageCandleSlot::validateInput()
{
    tempWeight = NumberText::Parse(WeightText.textUtf8());
    tempOildPercentage = NumberText::Parse(OilsPercentageText.textUtf8());
    if (tempWeight < 0) {
        tempWeight = 0;
        writeQuietly(WeightText, "0");
    }
    if (tempOildPercentage > MaxOilPercentage) {
        tempOildPercentage = MaxOilPercentage;
        writeQuietly(OilsPercentageText, "99");
    } else if (tempOildPercentage < 0) {
        tempOildPercentage = 0;
        writeQuietly(OilsPercentageText, "0");
    }
    return true;
}
