import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// One chosen kind, numbered in the order the new sheet will list it; a tap
// takes it off the list.
SelectedItemTypeSlot {
    id: slot
    objectName: "SelectedItemTypeSlot"
    nameText: name
    kindIcon: icon
    visible: false
    height: 52

    AbstractButton {
        id: button
        anchors.fill: parent
        anchors.bottomMargin: Theme.spacingXSmall
        Accessible.name: qsTr("Remove %1").arg(name.text)
        onClicked: slot.UnselectItem()

        background: Rectangle {
            radius: Theme.radiusSmall
            color: button.down ? Theme.surfaceWarmPressed : Theme.surfaceWarm
        }
        // Declared here rather than inline, so the labels can carry ids.
        contentItem: entryRow
        RowLayout {
            id: entryRow
            spacing: Theme.spacingRow
            Label {
                textFormat: Text.PlainText
                text: slot.Positioner.index + 1
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                color: Theme.primaryDark
                horizontalAlignment: Text.AlignRight
                Layout.leftMargin: Theme.spacingSmall
                Layout.preferredWidth: 22
            }
            Image {
                id: icon
                objectName: "kindIcon"
                width: 26
                height: 26
                sourceSize.width: 26
                sourceSize.height: 26
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
            }
            Label {
                id: name
                objectName: "nameText"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.Normal
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Image {
                source: "qrc:/UiIcons/close.svg"
                width: 20
                height: 20
                sourceSize.width: 20
                sourceSize.height: 20
                Layout.rightMargin: Theme.spacingMedium
            }
        }
    }
}
