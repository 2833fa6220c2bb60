#pragma once

#include "platform/SceneComponent.h"

// The support-us panel opened from settings: a link to this app's store page.
class SupprotUsPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SupprotUsPanel(QQuickItem *parent = nullptr);

    Q_INVOKABLE void SetPanel();
    Q_INVOKABLE void OpenRate();
    Q_INVOKABLE void ClosePanel();

    // This app's store page; empty until the panel is first shown.
    QString APP_LINK;
    bool isSet = false;

private:
    void setLinks();
};
