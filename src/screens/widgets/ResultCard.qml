import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// A result large enough to read from a distance, with its caption. Items
// declared inside (a unit button) sit to the right of the number.
Rectangle {
    id: root
    property string caption
    property alias valueLabel: value
    property alias valueName: value.objectName
    property color accentColor: Theme.primary
    default property alias trailing: trailingRow.data

    implicitHeight: content.implicitHeight + 2 * Theme.padding
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.divider

    Rectangle {
        id: accentBar
        width: 6
        height: parent.height - 2 * Theme.radius
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        radius: width / 2
        color: root.accentColor
    }
    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.padding
        anchors.leftMargin: accentBar.width + Theme.padding
        spacing: 0
        Label {
            textFormat: Text.PlainText
            text: root.caption
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Normal
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.spacingMedium
            Layout.fillWidth: true
            Label {
                id: value
                textFormat: Text.PlainText
                Accessible.name: root.caption
                text: "0"
                font.pixelSize: Theme.fontResult
                font.weight: Font.Bold
                color: Theme.text
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontResultMinimum
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                verticalAlignment: Text.AlignVCenter
            }
            Row {
                id: trailingRow
                spacing: Theme.spacingSmall
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
}
