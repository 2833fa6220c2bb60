import QtQuick
import QtQuick.Controls
import Candle.Platform
import Candle.Screens

// The face of a row for pieces, labour or an additional cost, its
// configuration strip and the panel its fold-out inputs are made in. The row
// makes it when it is first bound to an item; it gives the row its widgets as
// it is made. Its texts keep the translations of the row view they came from.
Rectangle {
    id: face
    required property CostQuantitySlot row
    Component.onCompleted: {
        face.row.labelNameText = header.nameLabel
        face.row.labelValueText = header.valueLabel
        face.row.labelCostValuteText = header.currencyLabel
        face.row.labelImage = header.icon
        face.row.labelValuteText = perUnit
        face.row.infoPanel_O = info
        face.row.configNameText = Qt.binding(() => config.nameInput)
    }

    // A row that folds out scrolls into view.
    Connections {
        target: face.row
        function onInfoShownChanged() { if (face.row.infoShown) reveal.run() }
        function onInputsMadeChanged() { fields.make() }
    }
    CostRowReveal {
        id: reveal
        row: face.row
    }

    radius: Theme.radius
    color: Theme.surface
    border.color: face.row.infoShown ? Theme.accent : Theme.divider

    CostRowHeader {
        id: header
        width: parent.width
        kindName: face.row.kindName
        rowName: face.row.spokenName
        unfolded: face.row.infoShown
        onFoldClicked: face.row.ShowInfoPanel()
        onConfigClicked: face.row.ShowConfigPanel()
        Text {
            objectName: "LabelPerText"
            textFormat: Text.PlainText
            text: qsTranslate("CostQuantitySlotView", "per")
            font.pixelSize: Theme.fontSmall
            color: Theme.textMuted
        }
        Text {
            id: perUnit
            objectName: "LabelValuteText"
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            color: Theme.textMuted
        }
        // An additional cost has no unit of its own: it is paid per candle.
        Text {
            objectName: "LabelPerCandleText"
            textFormat: Text.PlainText
            visible: face.row.uiType === CostQuantitySlot.AdditionalCost
            text: qsTranslate("CostQuantitySlotView", "candle")
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            color: Theme.textMuted
        }
    }
    CostRowConfig {
        id: config
        width: parent.width
        visible: face.row.configShown
        rowName: face.row.spokenName
        onApplyClicked: face.row.Apply()
        onDiscardClicked: face.row.Discard()
        onCleanClicked: face.row.CleanEntity()
    }
    Item {
        id: info
        objectName: "InfoPanel_O"
        visible: face.row.infoShown
        y: header.height
        x: Theme.spacingMedium
        width: parent.width - 2 * Theme.spacingMedium
        height: fields.height + Theme.spacingSmall

        Loader {
            id: fields
            width: parent.width
            // Made on the row's first unfold (FoldingItemRow::makeInputs), and kept.
            function make() {
                if (fields.status === Loader.Null)
                    fields.setSource(Qt.resolvedUrl("CostQuantitySlotInputs.qml"), { row: face.row })
            }
            Component.onCompleted: if (face.row.inputsMade) fields.make()
        }
    }
}
