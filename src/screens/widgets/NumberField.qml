import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// A captioned number input. Items declared inside sit to the right of the
// input (a unit button, a fixed suffix). edited() fires on every change of
// the text, also when code sets it.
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
    signal edited(string text)

    spacing: Theme.spacingTiny

    Label {
        id: captionText
        textFormat: Text.PlainText
        text: root.caption
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Normal
        color: Theme.textMuted
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.spacingMedium
        Layout.fillWidth: true
        TextField {
            id: field
            Accessible.name: root.caption
            font.pixelSize: Theme.fontInput
            color: Theme.text
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: NumberValidator {}
            selectByMouse: true
            Layout.fillWidth: true
            Layout.minimumWidth: 96
            Layout.preferredHeight: 56
            onTextChanged: root.edited(text)
            RefusedKeyNote { validator: field.validator as NumberValidator }
        }
        Row {
            id: trailingRow
            spacing: Theme.spacingSmall
            Layout.alignment: Qt.AlignVCenter
        }
    }
    Label {
        textFormat: Text.PlainText
        visible: root.hint !== ""
        text: root.hint
        font.pixelSize: Theme.fontSmall
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
