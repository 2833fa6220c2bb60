import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// Move a row up or down, or delete it.
RowLayout {
    id: root
    signal upClicked()
    signal downClicked()
    signal deleteClicked()

    height: 48
    spacing: 0

    ToolButton {
        objectName: "MoveItemUp"
        Accessible.name: qsTr("Move up")
        icon.source: "qrc:/UiIcons/arrow_up.svg"
        icon.color: Theme.textMuted
        implicitWidth: 48
        implicitHeight: 48
        onClicked: root.upClicked()
    }
    ToolButton {
        objectName: "MoveItemDown"
        Accessible.name: qsTr("Move down")
        icon.source: "qrc:/UiIcons/arrow_down.svg"
        icon.color: Theme.textMuted
        implicitWidth: 48
        implicitHeight: 48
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
        implicitHeight: 48
        onClicked: root.deleteClicked()
    }
}
