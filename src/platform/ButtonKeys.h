#pragma once

#include <QObject>

namespace platform {

// Lets Enter and Return press the focused button, as Space already does, so
// every action of a screen can be taken from a desktop keyboard.
class ButtonKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace platform
