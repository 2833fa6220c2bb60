import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// A wax or fragrance-oil row: price paid for an amount in a unit, the share
// of its kind, and the price per unit of weight on its face.
CostWeightSlot {
    id: row
    objectName: "CostWeightSlot"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    // Folded height; the component grows and shrinks it by the info panel.
    height: 88

    labelNameText: header.nameLabel
    labelValueText: header.valueLabel
    labelCostValuteText: header.currencyLabel
    labelImage: header.icon
    labelWeightValuteText: labelUnit.unitText
    infoPanel_O: info
    infoPriceText: priceField.input
    infoWeightText: weightField.input
    infoPercentageText: shareField.input
    infoWeightValuteText: weightUnit.unitLabel
    infoCostValuteText: priceCurrency
    configPanel_O: config
    configNameText: config.nameInput

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: Theme.radius
        color: Theme.surface
        border.color: row.infoShown ? Theme.accent : Theme.divider

        CostRowHeader {
            id: header
            width: parent.width
            kindName: row.kindName
            unfolded: row.infoShown
            onFoldClicked: row.ShowInfoPanel()
            onConfigClicked: row.ShowConfigPanel()
            CostLabelUnitButton {
                id: labelUnit
                objectName: "ChangeWeightLabelValue"
                onClicked: row.ChangeWeightLabelValue()
            }
        }
        CostRowConfig {
            id: config
            width: parent.width
            onApplyClicked: row.Apply()
            onDiscardClicked: row.Discard()
            onCleanClicked: row.CleanEntity()
        }
        Item {
            id: info
            objectName: "InfoPanel_O"
            visible: false
            y: header.height
            x: 12
            width: parent.width - 24
            height: fields.height + 8

            Column {
                id: fields
                width: parent.width
                height: priceField.height + weightField.height + shareField.height + actions.height + 3 * spacing
                spacing: 4
                CostField {
                    id: priceField
                    width: parent.width
                    caption: qsTr("Price paid")
                    inputName: "InfoPriceText"
                    onEdited: row.OnInputValueChanged()
                    Label {
                        id: priceCurrency
                        objectName: "InfoCostValuteText"
                        font.pixelSize: 18
                        color: Theme.textMuted
                    }
                }
                CostField {
                    id: weightField
                    width: parent.width
                    caption: qsTr("Amount bought")
                    inputName: "InfoWeightText"
                    onEdited: row.OnInputValueChanged()
                    UnitButton {
                        id: weightUnit
                        objectName: "ChangeWeightEditValue"
                        unitName: "InfoWeightValuteText"
                        implicitWidth: 76
                        onClicked: row.ChangeWeightEditValue()
                    }
                }
                CostField {
                    id: shareField
                    width: parent.width
                    caption: qsTr("Share")
                    inputName: "InfoPercentageText"
                    onEdited: row.OnInputValueChanged()
                    Label {
                        text: "%"
                        font.pixelSize: 18
                        color: Theme.textMuted
                    }
                }
                CostRowActions {
                    id: actions
                    width: parent.width
                    onUpClicked: row.MoveItemUp()
                    onDownClicked: row.MoveItemDown()
                    onDeleteClicked: row.DelteItem_BTN()
                }
            }
        }
    }
}
