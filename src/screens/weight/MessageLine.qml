import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The screen's message line: shown while its label has text, with a control
// that dismisses it.
Rectangle {
    id: root
    property alias messageLabel: message
    property alias messageName: message.objectName
    property alias closeName: close.objectName
    signal closeClicked()

    visible: message.text !== ""
    implicitHeight: Math.max(Theme.touchTarget + 8, row.implicitHeight + 16)
    radius: Theme.radius
    color: "#FCE8E4"
    border.color: "#F0B8AE"

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 4
        spacing: 8
        Label {
            id: message
            color: Theme.error
            font.pixelSize: 16
            font.weight: Font.Medium
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        ToolButton {
            id: close
            Accessible.name: qsTr("Dismiss the message")
            icon.source: "qrc:/UiIcons/close.svg"
            icon.color: Theme.error
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: root.closeClicked()
        }
    }
}
