#pragma once

#include "platform/SceneComponent.h"

#include <functional>

// A popup that tells whoever opened it, once, as it closes, whether the user
// took its action.
class PopupPanel : public platform::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // onClose is called once when the popup closes: true when the user took its action.
    void ShowPanel(std::function<void(bool)> onClose);
    Q_INVOKABLE void ClosePanel();

protected:
    explicit PopupPanel(QQuickItem *parent = nullptr);

private:
    std::function<void(bool)> _onClose;
};
