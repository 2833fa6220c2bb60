import QtQuick
import QtQuick.Controls
import Candle.Platform

// The look every popup of this folder shares: the dimmed scene and a card with
// a close button. The popup's own content goes into the card.
Item {
    id: popup
    default property alias content: body.data
    // The close button was pressed.
    signal closeRequested()

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        // Taps on the dimmed scene do not reach the screen below.
        MouseArea { anchors.fill: parent }
    }
    // Drawn without the elevation layer, which not every renderer draws.
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 380)
        height: 260
        radius: Theme.radius
        color: Theme.surface

        Item {
            id: body
            anchors.fill: parent
            anchors.margins: Theme.margin
        }
        ToolButton {
            objectName: "ClosePanel"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spacingXSmall
            Accessible.name: qsTr("Close")
            icon.source: "qrc:/UiIcons/close.svg"
            onClicked: popup.closeRequested()
        }
    }
}
