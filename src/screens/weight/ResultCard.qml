import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// A result large enough to read from a distance, with its caption. Items
// declared inside (a unit button) sit to the right of the number.
Rectangle {
    id: root
    property string caption
    property alias valueLabel: value
    property alias valueName: value.objectName
    property color accentColor: Theme.primary
    default property alias trailing: trailingRow.data

    implicitHeight: content.implicitHeight + 2 * 14
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.divider

    Rectangle {
        width: 6
        height: parent.height - 2 * Theme.radius
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        radius: 3
        color: root.accentColor
    }
    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 20
        spacing: 0
        Label {
            text: root.caption
            font.pixelSize: 15
            font.weight: Font.Medium
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Label {
                id: value
                Accessible.name: root.caption
                text: "0"
                font.pixelSize: 40
                font.weight: Font.Bold
                color: Theme.text
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                verticalAlignment: Text.AlignVCenter
            }
            Row {
                id: trailingRow
                spacing: 8
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
}
