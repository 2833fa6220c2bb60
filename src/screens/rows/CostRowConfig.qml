import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// A row's configuration strip over its face: a new name, and apply, discard
// and clear the item. A pooled row may never be configured, so the controls
// are made when the strip first shows and kept from then on.
Rectangle {
    id: root
    // The name input, once the strip has shown.
    property Item nameInput: null
    objectName: "ConfigPanel_O"
    signal applyClicked()
    signal discardClicked()
    signal cleanClicked()

    height: 80
    radius: Theme.radius
    color: Theme.surfaceWarm
    visible: false
    onVisibleChanged: if (visible) controls.active = true

    // Taps on the strip stay on the strip.
    MouseArea { anchors.fill: parent }
    Loader {
        id: controls
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingMedium
        anchors.rightMargin: Theme.spacingXSmall
        active: false
        sourceComponent: RowLayout {
            Component.onCompleted: root.nameInput = field
            spacing: Theme.spacingTiny
            TextField {
                id: field
                objectName: "ConfigNameText"
                placeholderText: qsTr("New name")
                Accessible.name: qsTr("New name")
                font.pixelSize: Theme.fontItemName
                Layout.fillWidth: true
                Layout.preferredHeight: 50
            }
            ToolButton {
                objectName: "Apply"
                Accessible.name: qsTr("Rename")
                icon.source: "qrc:/UiIcons/check.svg"
                icon.color: Theme.primary
                implicitWidth: 44
                implicitHeight: Theme.touchTarget
                onClicked: root.applyClicked()
            }
            ToolButton {
                objectName: "Discard"
                Accessible.name: qsTr("Cancel")
                icon.source: "qrc:/UiIcons/close.svg"
                icon.color: Theme.textMuted
                implicitWidth: 44
                implicitHeight: Theme.touchTarget
                onClicked: root.discardClicked()
            }
            Button {
                objectName: "CleanEntity"
                text: qsTr("Clear")
                Accessible.name: qsTr("Clear the item")
                flat: true
                implicitHeight: Theme.touchTarget
                onClicked: root.cleanClicked()
            }
        }
    }
}
