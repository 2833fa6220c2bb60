import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// A screen's message line, with a control that dismisses it. The screen
// decides when it shows (bind visible).
Rectangle {
    id: root
    property alias messageLabel: message
    property alias messageName: message.objectName
    property alias closeName: close.objectName
    signal closeClicked()

    implicitHeight: Math.max(Theme.touchTarget + Theme.spacingSmall, row.implicitHeight + 2 * Theme.spacingSmall)
    radius: Theme.radius
    color: Theme.errorSurface
    border.color: Theme.errorBorder

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.spacingXSmall
        spacing: Theme.spacingSmall
        Label {
            id: message
            textFormat: Text.PlainText
            color: Theme.error
            font.pixelSize: Theme.fontBody
            font.weight: Font.Normal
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
