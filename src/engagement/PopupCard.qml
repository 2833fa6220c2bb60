import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// The look every popup of this folder shares: the dimmed scene and a friendly
// card with a picture, a title, a message, one clear action and a dismiss.
// The action shows its text, or a picture (a store badge) when one is given.
Item {
    id: popup
    property url picture
    // The picture is a whole app icon (drawn on its own tile) rather than a glyph.
    property bool pictureIsTile: false
    property string title
    property string message
    property string actionText
    // A packaged picture's URL, or empty for a text button.
    property string actionPicture
    property alias actionName: action.objectName
    property string dismissText: qsTr("Not now")
    property alias dismissName: dismiss.objectName
    signal actionRequested()
    signal dismissRequested()

    Keys.onEscapePressed: popup.dismissRequested()
    PanelFocus { target: popup }
    AccessibleModal { target: popup }
    Accessible.role: Accessible.Dialog
    Accessible.name: popup.title

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        // Taps on the dimmed scene do not reach the screen below.
        MouseArea { anchors.fill: parent }
    }
    // Drawn without the elevation layer, which not every renderer draws.
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 380)
        height: content.implicitHeight + 2 * Theme.paddingDialog
        radius: Theme.radius
        color: Theme.surface

        ColumnLayout {
            id: content
            x: Theme.paddingDialog
            y: Theme.paddingDialog
            width: card.width - 2 * Theme.paddingDialog
            spacing: Theme.spacingMedium

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                radius: popup.pictureIsTile ? Theme.radiusTile : width / 2
                color: popup.pictureIsTile ? "transparent" : Theme.surfaceWarm
                Image {
                    anchors.centerIn: parent
                    source: popup.picture
                    sourceSize.width: popup.pictureIsTile ? 80 : 40
                    sourceSize.height: popup.pictureIsTile ? 80 : 40
                }
            }
            Label {
                textFormat: Text.PlainText
                text: popup.title
                font.pixelSize: Theme.fontDialogTitle
                font.weight: Font.Bold
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            Label {
                textFormat: Text.PlainText
                text: popup.message
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.15
                Layout.fillWidth: true
            }
            Button {
                id: action
                readonly property bool showsPicture: popup.actionPicture !== ""
                Accessible.name: popup.actionText
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingSmall
                implicitHeight: showsPicture ? 64 : Theme.touchTarget + Theme.spacingXSmall
                contentItem: Item {
                    Label {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: !action.showsPicture
                        text: popup.actionText
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                        color: Theme.textOnPrimary
                    }
                    Image {
                        anchors.centerIn: parent
                        visible: action.showsPicture
                        source: popup.actionPicture
                        sourceSize.height: 52
                    }
                }
                background: Rectangle {
                    visible: !action.showsPicture
                    radius: Theme.radiusButton
                    color: action.down ? Theme.primaryDark : Theme.primary
                }
                onClicked: popup.actionRequested()
            }
            Button {
                id: dismiss
                flat: true
                Accessible.name: popup.dismissText
                Layout.fillWidth: true
                implicitHeight: Theme.touchTarget
                contentItem: Label {
                    text: popup.dismissText
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Normal
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: popup.dismissRequested()
            }
        }
    }
}
