import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// A captioned number input of a list row. Items declared inside sit to the
// right of the input (a currency symbol, a unit button). With the caption
// hidden the input takes its room and is announced by accessibleName.
// edited() fires on every change of the text, also when code sets it.
RowLayout {
    id: root
    property string caption
    property bool captionShown: true
    property string accessibleName: captionText.text
    property alias input: field
    property alias inputName: field.objectName
    property alias captionLabel: captionText
    property alias captionName: captionText.objectName
    property alias readOnly: field.readOnly
    // The input the person has to fill in next: outlined in the error colour.
    property bool marked: false
    default property alias trailing: trailingRow.data
    signal edited(string text)

    height: 56
    spacing: Theme.spacingRow

    Text {
        id: captionText
        textFormat: Text.PlainText
        visible: root.captionShown
        text: root.caption
        font.pixelSize: Theme.fontCaption
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        elide: Text.ElideRight
        Layout.preferredWidth: 104
        Layout.alignment: Qt.AlignVCenter
    }
    TextField {
        id: field
        Accessible.name: root.accessibleName
        font.pixelSize: Theme.fontField
        color: readOnly ? Theme.textMuted : Theme.text
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: NumberValidator {}
        selectByMouse: true
        Layout.fillWidth: true
        Layout.minimumWidth: 72
        Layout.preferredHeight: 50
        Layout.alignment: Qt.AlignVCenter
        onTextChanged: root.edited(text)
        Rectangle {
            // A little wider than the input, so the outline clears its text.
            anchors.fill: parent
            anchors.leftMargin: -Theme.spacingIcon
            anchors.rightMargin: -Theme.spacingIcon
            visible: root.marked
            color: "transparent"
            border.color: Theme.error
            border.width: 2
            radius: Theme.radiusSmall
        }
        RefusedKeyNote { validator: field.validator as NumberValidator }
    }
    Row {
        id: trailingRow
        spacing: Theme.spacingIcon
        Layout.alignment: Qt.AlignVCenter
    }
}
