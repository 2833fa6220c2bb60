import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// A row for pieces (jars, wicks, ...), labour or an additional cost; its two
// input groups take the layout of the row's form.
CostQuantitySlot {
    id: row
    objectName: "CostQuantitySlot"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    // Folded height; the component grows and shrinks it by the info panel.
    height: 88

    labelNameText: header.nameLabel
    labelValueText: header.valueLabel
    labelCostValuteText: header.currencyLabel
    labelImage: header.icon
    labelValuteText: perUnit
    infoPanel_O: info
    firstInfoInput: first
    secondInfoInput: second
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
            Label {
                text: qsTr("per")
                font.pixelSize: 13
                color: Theme.textMuted
            }
            Label {
                id: perUnit
                objectName: "LabelValuteText"
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.textMuted
            }
            Label {
                visible: perUnit.text === ""
                text: qsTr("candle")
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.textMuted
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
                height: first.height + second.height + actions.height + 2 * spacing
                spacing: 4
                ItemInputSlotView {
                    id: first
                    objectName: "FirstInfoInput"
                    width: parent.width
                    onEdited: row.OnInputValueChanged()
                }
                ItemInputSlotView {
                    id: second
                    objectName: "SecondInfoInput"
                    width: parent.width
                    onEdited: row.OnInputValueChanged()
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
