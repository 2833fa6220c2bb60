#include "screens/SettingsUI.h"

SettingsUI::SettingsUI(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void SettingsUI::SetPanel(bool active)
{
    setActive(active);
}
