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
    // What the person has to fill in: shown under the group, and the input it
    // asks for (the value, or the candles of a labour entry) is outlined.
    property string hint
    // The row's name, in the inputs' names ("Price for Jars").
    property string rowName
    function spoken(caption: string): string {
        const plain = caption.replace(/:$/, "")
        return group.rowName === "" ? plain : qsTr("%1 for %2").arg(plain).arg(group.rowName)
    }

    readonly property bool hidden: group.layoutType === ItemInputSlot.Hidden
    readonly property bool timeShown: group.layoutType === ItemInputSlot.Time
    readonly property int inputsHeight: group.timeShown ? 82 : 56
    visible: !group.hidden
    height: group.hidden ? 0 : group.inputsHeight + (hintText.visible ? hintText.height : 0)

    labelText: valueField.captionLabel
    valueInput: valueField.input
    currencySymbolText: symbol


    Item {
        objectName: "SimpleLayout"
        width: parent.width
        height: group.inputsHeight
        visible: !group.timeShown
        CostField {
            id: valueField
            anchors.fill: parent
            inputName: "ValueInput"
            captionName: "LabelText"
            accessibleName: group.spoken(valueField.captionLabel.text)
            marked: group.hint !== ""
            onEdited: (text) => group.edited(text)
            Text {
                id: symbol
                objectName: "CurrencySymbolText"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontField
                color: Theme.textMuted
            }
        }
    }
    // Only a labour entry shows hours, minutes and candles: they are made
    // when the group first counts time (ItemInputSlotTime.qml), before its
    // values are written, so the pool's other rows do without them (the
    // component leaves out inputs that are absent).
    onLayoutTypeChanged: if (group.layoutType === ItemInputSlot.Time && timeLayout.status === Loader.Null)
                             timeLayout.setSource(Qt.resolvedUrl("ItemInputSlotTime.qml"), { group: group })
    Loader {
        id: timeLayout
        width: parent.width
        height: group.inputsHeight
        visible: group.timeShown
    }
    Text {
        id: hintText
        objectName: "AmountMissingHint"
        textFormat: Text.PlainText
        visible: group.hint !== ""
        text: group.hint
        y: group.inputsHeight
        width: parent.width
        leftPadding: group.timeShown ? 0 : valueField.captionLabel.width + valueField.spacing
        horizontalAlignment: group.timeShown ? Text.AlignRight : Text.AlignLeft
        font.pixelSize: Theme.fontSmall
        color: Theme.error
        wrapMode: Text.WordWrap
    }
}
