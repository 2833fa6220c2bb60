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
    height: Theme.headerHeight
    background: Rectangle { color: Theme.primary }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingXSmall
        anchors.rightMargin: Theme.spacingXSmall
        spacing: 0

        ToolButton {
            id: back
            objectName: "ShowMenuPanel"
            Accessible.name: qsTr("Back to the menu")
            icon.source: "qrc:/UiIcons/back.svg"
            icon.color: Theme.textOnPrimary
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: header.backClicked()
        }
        Label {
            textFormat: Text.PlainText
            text: header.title
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            // A long title shrinks before it is cut, so it stays whole at 360 px.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontFitMinimum
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            Layout.leftMargin: Theme.spacingXSmall
        }
        Row {
            id: actionRow
            spacing: 0
        }
    }
}
