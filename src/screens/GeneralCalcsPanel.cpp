#include "screens/GeneralCalcsPanel.h"

GeneralCalcsPanel::GeneralCalcsPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void GeneralCalcsPanel::ShowPanel()
{
    setActive(true);
}

void GeneralCalcsPanel::Close_Button()
{
    setActive(false);
}
