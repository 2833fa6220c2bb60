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
    typesDropdown: types

    Rectangle {
        anchors.fill: parent
        color: "#80201812"
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.Close()
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: column.implicitHeight + 40
        radius: Theme.radius
        color: Theme.surface

        MouseArea { anchors.fill: parent }
        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14
            Label {
                text: qsTr("Add an item")
                font.pixelSize: 21
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Label {
                text: qsTr("Choose what the new row costs.")
                font.pixelSize: 15
                color: Theme.textMuted
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            ComboBox {
                id: types
                objectName: "TypesDropdown"
                Accessible.name: qsTr("Kind of item")
                enabled: false
                font.pixelSize: 17
                Layout.fillWidth: true
                Layout.preferredHeight: 56
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "Close"
                    text: qsTr("Cancel")
                    flat: true
                    implicitHeight: 48
                    onClicked: dialog.Close()
                }
                CostPrimaryButton {
                    objectName: "Add"
                    text: qsTr("Add")
                    implicitHeight: 48
                    onClicked: dialog.Add()
                }
            }
        }
    }
}
