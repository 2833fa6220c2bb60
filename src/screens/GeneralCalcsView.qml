import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Candle

// The quick unit converter, over whatever screen is showing.
GeneralCalcsPanel {
    id: panel
    objectName: "GeneralCalcsPanel"
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
    }
    Pane {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 380)
        height: 240
        Material.elevation: 8
        ToolButton {
            objectName: "Close_Button"
            anchors.right: parent.right
            Accessible.name: qsTr("Close")
            icon.source: "qrc:/UiIcons/close.svg"
            onClicked: panel.Close_Button()
        }
    }
}
