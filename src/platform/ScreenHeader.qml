import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// The bar at the top of a top-level screen: back to the menu, the title and
// optional actions placed as children on the right.
ToolBar {
    id: header
    property string title
    property alias backButton: back
    default property alias actions: actionRow.data
    signal backClicked()

    width: parent ? parent.width : 0
    height: 56
    background: Rectangle { color: Theme.primary }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        ToolButton {
            id: back
            objectName: "ShowMenuPanel"
            Accessible.name: qsTr("Back to the menu")
            icon.source: "qrc:/UiIcons/back.svg"
            icon.color: "white"
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: header.backClicked()
        }
        Label {
            text: header.title
            color: "white"
            font.pixelSize: 20
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: 4
        }
        Row {
            id: actionRow
            spacing: 0
        }
    }
}
