#pragma once

#include "engagement/PopupPanel.h"

// The popup that asks the user to rate this app.
class RateUsPanel : public PopupPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RateUsPanel(QQuickItem *parent = nullptr)
        : PopupPanel(parent)
    {}
};
