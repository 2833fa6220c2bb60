#include "engagement/MeetMePanel.h"

MeetMePanel::MeetMePanel(QQuickItem *parent)
    : platform::SceneComponent(parent)
{}
