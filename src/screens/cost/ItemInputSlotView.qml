import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// One input group of a quantity row: a single captioned value, or the hours,
// minutes and candles of a labour entry. Its height follows the layout.
ItemInputSlot {
    id: group
    signal edited()

    // Price, PricePerHour, Count: one line; Time: captions over three fields; Hidden: nothing.
    height: layoutType === 4 ? 0 : (layoutType === 3 ? 82 : 56)

    labelText: valueField.captionLabel
    valueInput: valueField.input
    hoursInput: hours.input
    minutesInput: minutes.input
    candleCountInput: candles.input
    currencySymbolText: symbol
    simpleLayout: simple
    timeLayout: time

    component TimeField: ColumnLayout {
        property alias caption: label.text
        property alias input: field
        spacing: 0
        Layout.fillWidth: true
        Label {
            id: label
            font.pixelSize: 13
            color: Theme.textMuted
        }
        TextField {
            id: field
            Accessible.name: label.text
            font.pixelSize: 18
            inputMethodHints: Qt.ImhDigitsOnly
            selectByMouse: true
            horizontalAlignment: TextInput.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            onTextChanged: group.edited()
        }
    }

    Item {
        id: simple
        objectName: "SimpleLayout"
        anchors.fill: parent
        visible: false
        CostField {
            id: valueField
            anchors.fill: parent
            inputName: "ValueInput"
            captionLabel.objectName: "LabelText"
            onEdited: group.edited()
            Label {
                id: symbol
                objectName: "CurrencySymbolText"
                font.pixelSize: 18
                color: Theme.textMuted
            }
        }
    }
    RowLayout {
        id: time
        objectName: "TimeLayout"
        anchors.fill: parent
        visible: false
        spacing: 10
        TimeField {
            id: hours
            caption: qsTr("Hours")
            input.objectName: "HoursInput"
        }
        TimeField {
            id: minutes
            caption: qsTr("Minutes")
            input.objectName: "MinutesInput"
        }
        TimeField {
            id: candles
            caption: qsTr("Candles made")
            input.objectName: "CandleCountInput"
            input.inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
    }
}
