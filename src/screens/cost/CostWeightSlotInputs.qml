import QtQuick
import QtQuick.Controls
import Candle.Platform
import Candle.Screens

// The fold-out inputs of a wax or fragrance-oil row: price paid, amount
// bought and its unit, the share, and the row's move and delete strip. The
// row makes them when it is first unfolded; they give the row their widgets
// as they are made, and the row writes its item into them.
Column {
    id: inputs
    required property CostWeightSlot row
    Component.onCompleted: {
        inputs.row.infoPriceText = priceField.input
        inputs.row.infoWeightText = weightField.input
        inputs.row.infoPercentageText = shareField.input
        inputs.row.infoWeightValuteText = weightUnit.unitLabel
        inputs.row.infoCostValuteText = priceCurrency
    }
    height: priceField.height + weightField.height + shareField.height + actions.height + 3 * spacing
            + (amountHint.visible ? amountHint.height + spacing : 0)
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
        marked: inputs.row.amountMissing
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
    // A price with no amount to divide it by has no price per unit yet.
    Text {
        id: amountHint
        objectName: "AmountMissingHint"
        textFormat: Text.PlainText
        visible: inputs.row.amountMissing
        text: qsTr("Enter the amount bought")
        width: parent.width
        leftPadding: weightField.captionLabel.width + weightField.spacing
        font.pixelSize: Theme.fontSmall
        color: Theme.error
        wrapMode: Text.WordWrap
    }
    CostField {
        id: shareField
        width: parent.width
        caption: qsTr("Share")
        accessibleName: qsTr("Share of %1").arg(inputs.row.spokenName)
        inputName: "InfoPercentageText"
        readOnly: !inputs.row.percentageEditable
        onEdited: inputs.row.OnInputValueChanged()
        Text {
            textFormat: Text.PlainText
            text: "%"
            font.pixelSize: Theme.fontField
            color: Theme.textMuted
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
