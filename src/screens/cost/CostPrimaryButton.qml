import QtQuick
import QtQuick.Controls
import Candle.Platform

// The confirming button of a dialog: a filled warm button drawn without the
// style's shadow layer.
Button {
    id: control
    implicitHeight: Theme.touchTarget
    implicitWidth: Math.max(96, implicitContentWidth + 40)
    Accessible.name: text

    contentItem: Label {
        text: control.text
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        color: Theme.textOnPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: control.down ? Theme.primaryDark : Theme.primary
    }
}
