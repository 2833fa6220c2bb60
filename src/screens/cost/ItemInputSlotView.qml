import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// One input group of a quantity row: a single captioned value, or the hours,
// minutes and candles of a labour entry. What shows, and the height, follow
// the layout.
ItemInputSlot {
    id: group
    signal edited(string text)

    readonly property bool hidden: group.layoutType === ItemInputSlot.Hidden
    readonly property bool timeShown: group.layoutType === ItemInputSlot.Time
    visible: !group.hidden
    height: group.hidden ? 0 : (group.timeShown ? 82 : 56)

    labelText: valueField.captionLabel
    valueInput: valueField.input
    hoursInput: hours.input
    minutesInput: minutes.input
    candleCountInput: candles.input
    currencySymbolText: symbol

    component TimeField: ColumnLayout {
        id: timeField
        property alias caption: label.text
        property alias input: field
        property alias inputName: field.objectName
        property alias inputMethodHints: field.inputMethodHints
        signal edited(string text)
        spacing: 0
        Layout.fillWidth: true
        Label {
            id: label
            font.pixelSize: Theme.fontSmall
            color: Theme.textMuted
        }
        TextField {
            id: field
            Accessible.name: label.text
            font.pixelSize: Theme.fontField
            inputMethodHints: Qt.ImhDigitsOnly
            validator: NumberValidator { fraction: false }
            selectByMouse: true
            horizontalAlignment: TextInput.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            onTextChanged: timeField.edited(text)
        }
    }

    Item {
        objectName: "SimpleLayout"
        anchors.fill: parent
        visible: !group.timeShown
        CostField {
            id: valueField
            anchors.fill: parent
            inputName: "ValueInput"
            captionName: "LabelText"
            onEdited: (text) => group.edited(text)
            Label {
                id: symbol
                objectName: "CurrencySymbolText"
                font.pixelSize: Theme.fontField
                color: Theme.textMuted
            }
        }
    }
    RowLayout {
        objectName: "TimeLayout"
        anchors.fill: parent
        visible: group.timeShown
        spacing: Theme.spacingRow
        TimeField {
            id: hours
            caption: qsTr("Hours")
            inputName: "HoursInput"
            onEdited: (text) => group.edited(text)
        }
        TimeField {
            id: minutes
            caption: qsTr("Minutes")
            inputName: "MinutesInput"
            onEdited: (text) => group.edited(text)
        }
        TimeField {
            id: candles
            caption: qsTr("Candles made")
            inputName: "CandleCountInput"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onEdited: (text) => group.edited(text)
        }
    }
}
