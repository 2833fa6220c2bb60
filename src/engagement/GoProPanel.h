#pragma once

#include "engagement/PopupPanel.h"

// The popup that promotes the maker's other app, Tallowyn.
class GoProPanel : public PopupPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GoProPanel(QQuickItem *parent = nullptr);

    Q_INVOKABLE void OpenGoPro_Button();
    Q_INVOKABLE void OnClose_Button();

    // Tallowyn's store page; empty until the popup is first shown.
    QString TALLOWYN_LINK;

protected:
    void setLink() override;
};
