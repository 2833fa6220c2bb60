import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Candle.Platform

// Move a row up or down, or delete it. The buttons are made when the strip
// first shows (a pooled row may never be unfolded) and kept from then on.
Item {
    id: root
    signal upClicked()
    signal downClicked()
    signal deleteClicked()

    height: Theme.touchTarget
    onVisibleChanged: if (visible) buttons.active = true

    Loader {
        id: buttons
        anchors.fill: parent
        active: false
        sourceComponent: RowLayout {
            spacing: 0
            ToolButton {
                objectName: "MoveItemUp"
                Accessible.name: qsTr("Move up")
                icon.source: "qrc:/UiIcons/arrow_up.svg"
                icon.color: Theme.textMuted
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                onClicked: root.upClicked()
            }
            ToolButton {
                objectName: "MoveItemDown"
                Accessible.name: qsTr("Move down")
                icon.source: "qrc:/UiIcons/arrow_down.svg"
                icon.color: Theme.textMuted
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                onClicked: root.downClicked()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "DelteItem_BTN"
                text: qsTr("Delete")
                Accessible.name: qsTr("Delete the item")
                flat: true
                icon.source: "qrc:/UiIcons/delete.svg"
                icon.color: Theme.error
                Material.foreground: Theme.error
                implicitHeight: Theme.touchTarget
                onClicked: root.deleteClicked()
            }
        }
    }
}
