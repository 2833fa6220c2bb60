#pragma once

#include "platform/SceneComponent.h"
#include "platform/Widgets.h"

// The main menu: switches between the top-level screens.
class MainMenuUI : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *titleText READ get_titleText WRITE set_titleText)
    CANDLE_WIDGET(Label, TitleText, titleText)

public:
    explicit MainMenuUI(QQuickItem *parent = nullptr);

protected:
    void start() override;
};
