import QtQuick
import QtQuick.Controls
import Candle.Platform

// A developer control on the dark debug panel.
Button {
    id: control
    Accessible.name: text
    implicitHeight: Theme.touchTarget
    leftPadding: Theme.spacingMedium
    rightPadding: Theme.spacingMedium

    contentItem: Label {
        text: control.text
        color: Theme.textOnPrimary
        font.pixelSize: Theme.fontNote
        font.weight: Font.Bold
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
    }
    background: Rectangle {
        implicitHeight: Theme.touchTarget
        radius: Theme.radiusSmall
        color: control.down ? Theme.primaryDark : Theme.primary
    }
}
