#pragma once

#include "engagement/PopupPanel.h"

// The popup that promotes the maker's other app.
class GoProPanel : public PopupPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GoProPanel(QQuickItem *parent = nullptr)
        : PopupPanel(parent)
    {}
};
