#pragma once

#include "core/CostItem.h"
#include "core/WeightValute.h"
#include "platform/Widgets.h"

// The inputs both weight rows have (a wax or fragrance oil of a cost sheet,
// an ingredient of a blend): the price paid, the weight bought and its unit,
// the share, and the unit the row's face counts in. The row keeps the
// widgets, which its scene sets; this reads and writes them for it.
class WeightInputs {
public:
    WeightInputs(const platform::TextInput &price, const platform::TextInput &weight,
                 const platform::TextInput &percentage, const platform::Label &weightValute,
                 const platform::Label &labelWeightValute);

    // The names of the weight's unit and of the face's unit.
    void showValutes(const CostItem &item) const;
    // The three inputs as typed; a text that does not parse reads as 0. An
    // input not made yet leaves its value as given.
    void read(double &price, double &weight, double &percentage) const;
    // The weight bought keeps its number and counts in the next unit.
    void nextWeightValute(CostItem &item) const;
    // The face counts in the next unit; returns the one it counted in.
    WeightValute nextLabelWeightValute(CostItem &item) const;

private:
    const platform::TextInput &m_price;
    const platform::TextInput &m_weight;
    const platform::TextInput &m_percentage;
    const platform::Label &m_weightValute;
    const platform::Label &m_labelWeightValute;
};
