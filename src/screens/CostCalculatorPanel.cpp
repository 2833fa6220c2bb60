#include "screens/CostCalculatorPanel.h"

CostCalculatorPanel::CostCalculatorPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void CostCalculatorPanel::SetPanel(std::shared_ptr<CostFactsheet>)
{
    setActive(true);
}

void CostCalculatorPanel::ClosePanel()
{
    setActive(false);
}
