import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Candle.Platform
import Candle.Engagement

SupprotUsPanel {
    id: panel
    objectName: "SupprotUsPanel"
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
    }
    Pane {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 380)
        height: 260
        Material.elevation: 8
        ToolButton {
            objectName: "ClosePanel"
            anchors.right: parent.right
            Accessible.name: qsTr("Close")
            icon.source: "qrc:/UiIcons/close.svg"
            onClicked: panel.ClosePanel()
        }
    }
}
