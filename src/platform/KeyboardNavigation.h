#pragma once

#include <QObject>

namespace platform {

// Desktop keyboard rules the controls do not bring themselves: Enter and
// Return press the focused button, as Space already does, and Tab stays
// inside the panel that holds the keyboard (see PanelFocus); a list scrolls
// to show the control Tab moved to.
class KeyboardNavigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace platform
