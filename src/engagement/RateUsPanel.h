#pragma once

#include "platform/SceneComponent.h"

#include <functional>

class RateUsPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RateUsPanel(QQuickItem *parent = nullptr);

    // onClose is called once when the popup closes: true when the user took its action.
    void ShowPanel(std::function<void(bool)> onClose);
    Q_INVOKABLE void ClosePanel();

private:
    std::function<void(bool)> _onClose;
};
