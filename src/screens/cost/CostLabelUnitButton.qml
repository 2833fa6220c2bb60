import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// "per g" under a row's price: tapping steps the unit the price is shown in.
AbstractButton {
    id: control
    property alias unitText: unit

    implicitWidth: content.implicitWidth + 12
    implicitHeight: 44
    Accessible.name: qsTr("Price per %1, tap for the next unit").arg(unit.text)

    // A 44 px target around a smaller chip.
    background: Rectangle {
        y: 5
        height: parent.height - 10
        width: parent.width
        radius: 10
        color: control.down ? Theme.divider : Theme.surfaceWarm
    }
    contentItem: Item {
        RowLayout {
            id: content
            anchors.centerIn: parent
            spacing: 4
            Label {
                text: qsTr("per")
                font.pixelSize: 13
                color: Theme.textMuted
            }
            Label {
                id: unit
                objectName: "LabelWeightValuteText"
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.primaryDark
            }
            Image {
                source: "qrc:/UiIcons/cycle.svg"
                sourceSize: Qt.size(14, 14)
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                opacity: 0.7
            }
        }
    }
}
