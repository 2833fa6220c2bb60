#include "app/MainMenuUI.h"

MainMenuUI::MainMenuUI(QQuickItem *parent)
    : platform::SceneComponent(parent)
{
}

void MainMenuUI::start()
{
    TitleText.setText(QStringLiteral("Candle Calculator"));
}
