import QtQuick
import QtQuick.Controls
import Candle.Platform
import Candle.Screens

// The blend calculator: what is blended and how much, the ingredients, and
// the blend's price and the batch cost at the foot of the screen.
MixIngredientsPanel {
    id: panel
    objectName: "MixIngredientsPanel"
    // The header's back button: the shell shows the menu.
    signal menuRequested()
    visible: false
    Keys.onEscapePressed: panel.menuRequested()
    PanelFocus { target: panel; fieldFirst: false }

    responseMessage: result.messageLabel
    mixTotalValueText: result.perUnitLabel
    mixTotalCostValute: result.perUnitCurrency
    mixTotalWeightValute: result.perUnitUnit
    totalWeightValueText: batch.weightInput
    totalWeightValute: batch.weightUnit
    totalCostValute: result.batchCurrency
    totalCostValue: result.batchCostLabel
    mixOilTemplate: Component { MixSlotView {} }
    weightTypeButtonText: batch.kindLabel
    scrollPanel: rows
    menuPanel: mixMenu.item as Item
    addItemButton: addButton
    infoPanel: info.item as Item
    sheetsPanel: sheets.item as SavedSheetsPanel

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    // Declared before the list so that the screen's own buttons are found
    // first by name.
    ScreenHeader {
        id: header
        title: qsTr("Blend calculator")
        onBackClicked: panel.menuRequested()
        ToolButton {
            objectName: "ShowInfoPanel"
            Accessible.name: qsTr("How it works")
            icon.source: "qrc:/UiIcons/info.svg"
            icon.color: Theme.textOnPrimary
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: {
                info.make()
                panel.ShowInfoPanel()
            }
        }
        GeneralCalcsButtonView {}
        ToolButton {
            objectName: "ShowMenu"
            Accessible.name: qsTr("Menu")
            icon.source: "qrc:/UiIcons/more.svg"
            icon.color: Theme.textOnPrimary
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: {
                mixMenu.make()
                panel.ShowMenu()
            }
        }
    }
    SheetNameLine {
        id: sheetName
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
        name: panel.openSheetName
        unsaved: panel.sheetUnsaved
    }
    Flickable {
        id: flick
        anchors.top: sheetName.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // The sheet ends above the undo bar while it shows, so the bar covers
        // no row a person may want next.
        anchors.bottom: undoBar.visible ? undoBar.top : result.top
        contentHeight: content.height + 2 * Theme.spacingMedium
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the blend") }

        Column {
            id: content
            x: Theme.spacingMedium
            y: Theme.spacingMedium
            width: flick.width - 2 * Theme.spacingMedium
            spacing: Theme.spacingMedium

            MixBatchCard {
                id: batch
                width: parent.width
                height: implicitHeight
                kindIcon: panel.kindIcon
                onKindClicked: panel.OnMixWeightTypeChange()
                onWeightEdited: panel.OnTotalWeightChange()
                onWeightUnitClicked: panel.OnTotalWeightValuteChange()
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Ingredients")
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                color: Theme.textMuted
                leftPadding: Theme.spacingXSmall
                topPadding: Theme.spacingXSmall
            }
            Column {
                id: rows
                objectName: "ScrollPanel"
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Ingredients")
                width: parent.width
            }
            Button {
                id: addButton
                objectName: "AddItemButton"
                text: qsTr("Add an ingredient")
                Accessible.name: text
                icon.source: "qrc:/UiIcons/add.svg"
                flat: true
                width: parent.width
                height: 56
                font.pixelSize: Theme.fontBody
                onClicked: panel.AddItem()
                background: Rectangle {
                    radius: Theme.radius
                    color: addButton.down ? Theme.surfaceWarm : Theme.background
                    border.color: Theme.accent
                    border.width: 2
                }
            }
        }
    }
    MixResultBar {
        id: result
        messageShown: panel.messageShown
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onPerUnitUnitClicked: panel.OnMixTotalCostValuteChange()
    }
    UndoBar {
        id: undoBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: result.top
        anchors.margins: Theme.spacingMedium
        visible: panel.undoShown
        text: panel.undoText
        onUndoClicked: panel.Undo()
        onHeldChanged: panel.holdUndo(held)
    }
    // The menu and the explanation are made once the screen first shows,
    // not at launch; the header's buttons, the one way to each, finish them
    // if they are not yet.
    OverlayLoader {
        id: mixMenu
        anchors.fill: parent
        wanted: panel.visible
        madeOnUse: true
        sourceComponent: MixMenuView {
            objectName: "MenuPanel"
        }
        onLoaded: (item as MixMenuView).calculator = panel
    }
    OverlayLoader {
        id: info
        anchors.fill: parent
        wanted: panel.visible
        madeOnUse: true
        sourceComponent: MixInfoView {
            objectName: "InfoPanel"
        }
        onLoaded: (item as MixInfoView).calculator = panel
    }
    // The saved sheets are made once the screen first shows, not at launch;
    // the menu, the one way to them, finishes them if they are not yet.
    OverlayLoader {
        id: sheets
        anchors.fill: parent
        wanted: panel.visible
        sourceComponent: SavedSheetsView {
            screen: SavedSheetsPanel.Blend
        }
    }
    Connections {
        target: mixMenu.item
        function onVisibleChanged() {
            if ((mixMenu.item as Item).visible)
                sheets.make()
        }
    }
    AccessibleModal { target: sheets.item as SavedSheetsPanel }
}
