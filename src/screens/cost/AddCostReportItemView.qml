import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The dialog that adds one item of a chosen kind.
AddCostReportItemPanel {
    id: dialog
    objectName: "AddCostReportItemPanel"
    visible: false
    Keys.onEscapePressed: dialog.Close()
    Keys.onReturnPressed: dialog.Add()
    Keys.onEnterPressed: dialog.Add()
    PanelFocus { target: dialog }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Add an item")
    typesDropdown: types

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimLight
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.Close()
            Accessible.name: qsTr("Close the dialog")
            Accessible.role: Accessible.Button
            Accessible.onPressAction: dialog.Close()
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: column.implicitHeight + 2 * Theme.paddingDialog
        radius: Theme.radius
        color: Theme.surface

        MouseArea { anchors.fill: parent }
        ColumnLayout {
            id: column
            x: Theme.paddingDialog
            y: Theme.paddingDialog
            width: parent.width - 2 * Theme.paddingDialog
            spacing: Theme.padding
            Label {
                textFormat: Text.PlainText
                text: qsTr("Add an item")
                font.pixelSize: Theme.fontDialogTitle
                font.weight: Font.Bold
                color: Theme.text
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Choose what the new row costs.")
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            ComboBox {
                id: types
                objectName: "TypesDropdown"
                Accessible.name: qsTr("Kind of item")
                enabled: false
                font.pixelSize: Theme.fontItemName
                Layout.fillWidth: true
                Layout.preferredHeight: 56
            }
            RowLayout {
                spacing: Theme.spacingSmall
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "Close"
                    text: qsTr("Cancel")
                    Accessible.name: text
                    flat: true
                    implicitHeight: Theme.touchTarget
                    onClicked: dialog.Close()
                }
                CostPrimaryButton {
                    objectName: "Add"
                    text: qsTr("Add")
                    onClicked: dialog.Add()
                }
            }
        }
    }
}
