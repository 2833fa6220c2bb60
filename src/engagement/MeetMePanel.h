#pragma once

#include "platform/SceneComponent.h"

// The featured-business card on the main menu.
class MeetMePanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MeetMePanel(QQuickItem *parent = nullptr);
};
