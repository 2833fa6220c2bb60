import QtQuick
import QtQuick.Controls
import Candle.Platform
import Candle.Screens

// The fold-out inputs of a blend ingredient: price paid, amount bought and
// its unit, and the row's move and delete strip. The row makes them when it
// is first unfolded; they give the row their widgets as they are made, and
// the row writes its item into them.
Column {
    id: inputs
    required property MixSlot row
    Component.onCompleted: {
        inputs.row.infoPriceText = priceField.input
        inputs.row.infoWeightText = weightField.input
        inputs.row.infoWeightValuteText = weightUnit.unitLabel
        inputs.row.infoCostValuteText = priceCurrency
    }
    height: priceField.height + weightField.height + actions.height + 2 * spacing
    spacing: Theme.spacingXSmall
    CostField {
        id: priceField
        width: parent.width
        caption: qsTr("Price paid")
        accessibleName: qsTr("Price paid for %1").arg(inputs.row.spokenName)
        inputName: "InfoPriceText"
        onEdited: inputs.row.OnInputValueChanged()
        Text {
            id: priceCurrency
            objectName: "InfoCostValuteText"
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontField
            color: Theme.textMuted
        }
    }
    CostField {
        id: weightField
        width: parent.width
        caption: qsTr("Amount bought")
        accessibleName: qsTr("Amount of %1 bought").arg(inputs.row.spokenName)
        inputName: "InfoWeightText"
        onEdited: inputs.row.OnInputValueChanged()
        UnitButton {
            id: weightUnit
            objectName: "ChangeWeightEditValue"
            unitName: "InfoWeightValuteText"
            subject: qsTr("Amount of %1").arg(inputs.row.spokenName)
            implicitWidth: 76
            onClicked: inputs.row.ChangeWeightEditValue()
        }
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
