import QtQuick
import QtQuick.Controls
import Candle.Platform
import Candle.Screens

// The confirming button of a dialog: a filled warm button drawn without the
// style's shadow layer.
Button {
    id: control
    implicitHeight: 48
    implicitWidth: Math.max(96, contentItem.implicitWidth + 40)
    Accessible.name: text

    contentItem: Label {
        text: control.text
        font.pixelSize: 16
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 10
        color: control.down ? Theme.primaryDark : Theme.primary
    }
}
