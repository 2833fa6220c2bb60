#pragma once

#include "engagement/PopupPanel.h"

// The popup that asks the user to rate this app on its store page.
class RateUsPanel : public PopupPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RateUsPanel(QQuickItem *parent = nullptr);

    Q_INVOKABLE void OpenRateUs_Button();
    Q_INVOKABLE void OnClose_Button();

    // This app's store page; empty until the popup is first shown.
    QString APP_LINK;

protected:
    void setLink() override;
};
