#include "screens/rows/WeightInputs.h"

#include "core/NumberText.h"
#include "core/StringConvert.h"
#include "core/Utils.h"

WeightInputs::WeightInputs(const platform::TextInput &price, const platform::TextInput &weight,
                           const platform::TextInput &percentage, const platform::Label &weightValute,
                           const platform::Label &labelWeightValute)
    : m_price(price)
    , m_weight(weight)
    , m_percentage(percentage)
    , m_weightValute(weightValute)
    , m_labelWeightValute(labelWeightValute)
{}

void WeightInputs::showValutes(const CostItem &item) const
{
    m_labelWeightValute.setText(StringConvert::ToString(item.LabelWeightValute));
    m_weightValute.setText(StringConvert::ToString(item.WeightValute));
}

namespace {

void readNumber(const platform::TextInput &input, double &value)
{
    if (input)
        value = NumberText::Parse(input.textUtf8());
}

} // namespace

void WeightInputs::read(double &price, double &weight, double &percentage) const
{
    readNumber(m_price, price);
    readNumber(m_weight, weight);
    readNumber(m_percentage, percentage);
}

void WeightInputs::nextWeightValute(CostItem &item) const
{
    item.WeightValute = Utils::GetNextWeightValute(item.WeightValute);
    m_weightValute.setText(StringConvert::ToString(item.WeightValute));
}

WeightValute WeightInputs::nextLabelWeightValute(CostItem &item) const
{
    const WeightValute from = item.LabelWeightValute;
    item.LabelWeightValute = Utils::GetNextWeightValute(from);
    m_labelWeightValute.setText(StringConvert::ToString(item.LabelWeightValute));
    return from;
}
