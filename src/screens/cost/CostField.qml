import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// A captioned number input of a cost row. Items declared inside sit to the
// right of the input (a currency symbol, a unit button).
RowLayout {
    id: root
    property string caption
    property alias input: field
    property alias inputName: field.objectName
    property alias captionLabel: captionText
    default property alias trailing: trailingRow.data
    signal edited()

    height: 56
    spacing: 10

    Label {
        id: captionText
        text: root.caption
        font.pixelSize: 15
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
        Accessible.name: captionText.text
        font.pixelSize: 18
        color: readOnly ? Theme.textMuted : Theme.text
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
        Layout.fillWidth: true
        Layout.minimumWidth: 72
        Layout.preferredHeight: 50
        Layout.alignment: Qt.AlignVCenter
        onTextChanged: root.edited()
    }
    Row {
        id: trailingRow
        spacing: 6
        Layout.alignment: Qt.AlignVCenter
    }
}
