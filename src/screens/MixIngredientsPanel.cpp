#include "screens/MixIngredientsPanel.h"

MixIngredientsPanel::MixIngredientsPanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}

void MixIngredientsPanel::SetPanel(std::shared_ptr<MixFactsheet>)
{
    setActive(true);
}

void MixIngredientsPanel::ClosePanel()
{
    setActive(false);
}
