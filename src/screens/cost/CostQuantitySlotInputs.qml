import QtQuick
import QtQuick.Controls
import Candle.Platform
import Candle.Screens

// The fold-out inputs of a quantity row: its two input groups and the row's
// move and delete strip. The row makes them when it is first unfolded; they
// give the row their groups as they are made, and the row writes its item
// into them.
Column {
    id: inputs
    required property CostQuantitySlot row
    Component.onCompleted: {
        inputs.row.firstInfoInput = first
        inputs.row.secondInfoInput = second
    }
    height: first.height + second.height + actions.height + 2 * spacing
    spacing: Theme.spacingXSmall
    ItemInputSlotView {
        id: first
        objectName: "FirstInfoInput"
        width: parent.width
        rowName: inputs.row.spokenName
        onEdited: inputs.row.OnInputValueChanged()
    }
    ItemInputSlotView {
        id: second
        objectName: "SecondInfoInput"
        width: parent.width
        rowName: inputs.row.spokenName
        hint: !inputs.row.amountMissing ? ""
            : inputs.row.uiType === CostQuantitySlot.Labor ? qsTr("Enter the candles made") : qsTr("Enter the count")
        onEdited: inputs.row.OnInputValueChanged()
    }
    CostRowActions {
        id: actions
        width: parent.width
        rowName: inputs.row.spokenName
        onUpClicked: inputs.row.MoveItemUp()
        onDownClicked: inputs.row.MoveItemDown()
        onDeleteClicked: inputs.row.DelteItem_BTN()
    }
}
