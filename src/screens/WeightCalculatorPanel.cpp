#include "screens/WeightCalculatorPanel.h"

WeightCalculatorPanel::WeightCalculatorPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void WeightCalculatorPanel::SetPanel(bool active)
{
    setActive(active);
}
