import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// A captioned number input. Items declared inside sit to the right of the
// input (a unit button, a fixed suffix).
ColumnLayout {
    id: root
    property string caption
    property string hint
    property alias input: field
    property alias captionLabel: captionText
    property alias captionName: captionText.objectName
    property alias text: field.text
    property alias inputName: field.objectName
    property alias placeholderText: field.placeholderText
    property alias inputMethodHints: field.inputMethodHints
    default property alias trailing: trailingRow.data

    spacing: 2

    Label {
        id: captionText
        text: root.caption
        font.pixelSize: 15
        font.weight: Font.Medium
        color: Theme.textMuted
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        TextField {
            id: field
            Accessible.name: root.caption
            font.pixelSize: 24
            color: Theme.text
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            selectByMouse: true
            Layout.fillWidth: true
            Layout.minimumWidth: 96
            Layout.preferredHeight: 56
        }
        Row {
            id: trailingRow
            spacing: 8
            Layout.alignment: Qt.AlignVCenter
        }
    }
    Label {
        visible: root.hint !== ""
        text: root.hint
        font.pixelSize: 13
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
