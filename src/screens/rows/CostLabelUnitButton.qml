import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// "per g" under a row's price: tapping steps the unit the price is shown in.
// Without a prefix it names the unit of the value above it ("g").
AbstractButton {
    id: control
    property alias unitText: unit
    property alias unitName: unit.objectName
    property string prefix: qsTr("per")
    property string accessibleText: qsTr("Price per %1, tap for the next unit").arg(unit.text)

    implicitWidth: content.implicitWidth + 2 * Theme.spacingIcon
    implicitHeight: 44
    hoverEnabled: false
    Accessible.name: control.accessibleText

    // A 44 px target around a smaller chip.
    background: Rectangle {
        y: (control.height - height) / 2
        height: control.height - 10
        width: control.width
        radius: Theme.radiusSmall
        color: control.down ? Theme.divider : Theme.surfaceWarm
    }
    // Laid over the control rather than as its content item, so that the
    // labels can be named.
    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacingXSmall
        Text {
            textFormat: Text.PlainText
            visible: control.prefix !== ""
            text: control.prefix
            font.pixelSize: Theme.fontSmall
            color: Theme.textMuted
        }
        Text {
            id: unit
            objectName: "LabelWeightValuteText"
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontNote
            font.weight: Font.DemiBold
            color: Theme.primaryDark
        }
        Image {
            source: "qrc:/UiIcons/cycle.svg"
            sourceSize.width: 14
            sourceSize.height: 14
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            opacity: 0.7
        }
    }
}
