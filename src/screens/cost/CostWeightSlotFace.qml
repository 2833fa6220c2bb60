import QtQuick
import Candle.Platform
import Candle.Screens

// The face of a wax or fragrance-oil row, its configuration strip and the
// panel its fold-out inputs are made in. The row makes it when it is first
// bound to an item; it gives the row its widgets as it is made. Its texts
// keep the translations of the row view they came from.
Rectangle {
    id: face
    required property CostWeightSlot row
    Component.onCompleted: {
        face.row.labelNameText = header.nameLabel
        face.row.labelValueText = header.valueLabel
        face.row.labelCostValuteText = header.currencyLabel
        face.row.labelImage = header.icon
        face.row.labelWeightValuteText = labelUnit.unitText
        face.row.infoPanel_O = info
        face.row.configNameText = Qt.binding(() => config.nameInput)
    }

    radius: Theme.radius
    color: Theme.surface
    border.color: face.row.infoShown ? Theme.accent : Theme.divider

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

    CostRowHeader {
        id: header
        width: parent.width
        kindName: face.row.kindName
        rowName: face.row.spokenName
        unfolded: face.row.infoShown
        onFoldClicked: face.row.ShowInfoPanel()
        onConfigClicked: face.row.ShowConfigPanel()
        CostLabelUnitButton {
            id: labelUnit
            objectName: "ChangeWeightLabelValue"
            accessibleText: qsTranslate("CostWeightSlotView", "Price of %1 per %2, tap for the next unit").arg(face.row.spokenName).arg(labelUnit.unitText.text)
            onClicked: face.row.ChangeWeightLabelValue()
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
                    fields.setSource(Qt.resolvedUrl("CostWeightSlotInputs.qml"), { row: face.row })
            }
            Component.onCompleted: if (face.row.inputsMade) fields.make()
        }
    }
}
