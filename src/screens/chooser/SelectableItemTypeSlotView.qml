import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// One kind in the list of all kinds: a tile that adds the kind to the list.
// Wax and fragrance oil are greyed, and say why, while they are on it.
SelectableItemTypeSlot {
    id: slot
    objectName: "SelectableItemTypeSlot"
    nameText: name
    entryImage: badge
    kindIcon: icon
    implicitHeight: 60

    AbstractButton {
        id: button
        anchors.fill: parent
        enabled: !slot.disabled
        AccessibleState.disabled: slot.disabled
        Accessible.name: slot.disabled ? qsTr("%1, already on the list").arg(name.text)
                                       : qsTr("Add %1").arg(name.text)
        onClicked: slot.SelectItem()

        background: Rectangle {
            radius: Theme.radiusSmall
            color: slot.disabled ? Theme.background
                                 : button.down ? Theme.surfaceWarmPressed : Theme.surface
            border.color: Theme.divider
        }
        // Declared here rather than inline, so the labels can carry ids.
        contentItem: entryRow
        RowLayout {
            id: entryRow
            spacing: Theme.spacingSmall
            Rectangle {
                id: badge
                radius: width / 2
                opacity: slot.disabled ? 0.7 : 1
                Layout.leftMargin: Theme.spacingSmall
                Layout.preferredWidth: 38
                Layout.preferredHeight: 38
                Image {
                    id: icon
                    objectName: "kindIcon"
                    anchors.centerIn: parent
                    opacity: slot.disabled ? 0.45 : 1
                    width: 26
                    height: 26
                    sourceSize.width: 26
                    sourceSize.height: 26
                }
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.rightMargin: Theme.spacingSmall
                Label {
                    id: name
                    objectName: "nameText"
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Normal
                    color: slot.disabled ? Theme.textMuted : Theme.text
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    lineHeight: 0.9
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "disabledHint"
                    textFormat: Text.PlainText
                    visible: slot.disabled
                    text: qsTr("On the list")
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }
}
