import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// Says what was just cleared, opened over or deleted, with Undo beside it.
// The screen decides when it shows (bind visible) and how long: held tells
// it that the keyboard or the pointer is on the bar.
Rectangle {
    id: bar
    objectName: "UndoBar"
    property alias text: message.text
    readonly property bool held: pointer.hovered || undo.activeFocus
    signal undoClicked()

    implicitHeight: Math.max(Theme.touchTarget + Theme.spacingSmall, row.implicitHeight + 2 * Theme.spacingSmall)
    radius: Theme.radius
    color: Theme.text
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    HoverHandler { id: pointer }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.spacingXSmall
        spacing: Theme.spacingSmall
        Label {
            id: message
            objectName: "UndoText"
            textFormat: Text.PlainText
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Button {
            id: undo
            objectName: "Undo"
            text: qsTr("Undo")
            Accessible.name: qsTr("Undo: %1").arg(message.text)
            flat: true
            implicitHeight: Theme.touchTarget
            contentItem: Label {
                text: undo.text
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: bar.undoClicked()
        }
    }
}
