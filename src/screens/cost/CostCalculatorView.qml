import QtQuick
import QtQuick.Controls
import Candle.Platform
import Candle.Screens

// The cost calculator: the candle, the sheet's rows, and the cost of one
// candle at the foot of the screen.
CostCalculatorPanel {
    id: panel
    objectName: "CostCalculatorPanel"
    // The header's back button: the shell shows the menu.
    signal menuRequested()
    visible: false
    Keys.onEscapePressed: panel.menuRequested()
    PanelFocus { target: panel; fieldFirst: false }

    scrollPanel: rows
    candle_O: candleSlot
    costPerCandle: result.costLabel
    pricePerCandleValuteText: result.currencyLabel
    responseMessageText: result.messageLabel
    wholesalePriceText: result.wholesaleLabel
    retailPriceText: result.retailLabel
    wholesaleProfitText: result.wholesaleProfitLabel
    wholesaleMarginText: result.wholesaleMarginLabel
    retailProfitText: result.retailProfitLabel
    retailMarginText: result.retailMarginLabel
    detailsPanel: result.details
    weightSlotTemplate: Component { CostWeightSlotView {} }
    quantitySlotTemplate: Component { CostQuantitySlotView {} }
    addItemPanel: addDialog.item as AddCostReportItemPanel
    addItemButton: addButton
    menuPanel: costMenu.item as Item
    infoPanel: info.item as Item
    receiptPage: recipe.item as ReceiptGeneratorPage
    sheetsPanel: sheets.item as SavedSheetsPanel

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    // Declared before the list so that the screen's own buttons are found
    // first by name.
    ScreenHeader {
        id: header
        title: qsTr("Cost calculator")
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
                costMenu.make()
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
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the cost sheet") }

        Column {
            id: content
            x: Theme.spacingMedium
            y: Theme.spacingMedium
            width: flick.width - 2 * Theme.spacingMedium
            spacing: Theme.spacingMedium

            CostPageCandleSlotView {
                id: candleSlot
                width: parent.width
                height: implicitHeight
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("What goes into it")
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                color: Theme.textMuted
                leftPadding: Theme.spacingXSmall
                topPadding: Theme.spacingXSmall
            }
            Column {
                id: rows
                objectName: "ScrollPanel"
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Items of the sheet")
                width: parent.width
            }
            Button {
                id: addButton
                objectName: "AddItemButton"
                text: qsTr("Add an item")
                Accessible.name: text
                icon.source: "qrc:/UiIcons/add.svg"
                flat: true
                width: parent.width
                height: 56
                font.pixelSize: Theme.fontBody
                onClicked: {
                    addDialog.make()
                    panel.ShowAddItemPanel()
                }
                background: Rectangle {
                    radius: Theme.radius
                    color: addButton.down ? Theme.surfaceWarm : Theme.background
                    border.color: Theme.accent
                    border.width: 2
                }
            }
        }
    }
    CostResultBar {
        id: result
        messageShown: panel.messageShown
        amountsShaped: panel.amountsShaped
        onRecipeClicked: {
            recipe.make()
            panel.ShowReceipePage()
        }
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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
        id: costMenu
        anchors.fill: parent
        wanted: panel.visible
        madeOnUse: true
        sourceComponent: CostMenuView {
            objectName: "MenuPanel"
        }
        onLoaded: (item as CostMenuView).calculator = panel
    }
    OverlayLoader {
        id: info
        anchors.fill: parent
        wanted: panel.visible
        madeOnUse: true
        sourceComponent: CostInfoView {
            objectName: "InfoPanel"
        }
        onLoaded: (item as CostInfoView).calculator = panel
    }
    // The add-item dialog likewise; the add button and the menu, the two
    // ways to it, finish it if it is not yet.
    OverlayLoader {
        id: addDialog
        anchors.fill: parent
        wanted: panel.visible
        madeOnUse: true
        sourceComponent: AddCostReportItemView {}
    }
    AccessibleModal { target: addDialog.item as Item }
    // The recipe sheet and the saved sheets are made once the screen first
    // shows, not at launch; the recipe button and the menu, the one way to
    // each, finish them if they are not yet.
    OverlayLoader {
        id: recipe
        anchors.fill: parent
        wanted: panel.visible
        sourceComponent: ReceiptGeneratorView {}
    }
    OverlayLoader {
        id: sheets
        anchors.fill: parent
        wanted: panel.visible
        sourceComponent: SavedSheetsView {
            screen: SavedSheetsPanel.Cost
        }
    }
    Connections {
        target: costMenu.item
        function onVisibleChanged() {
            if (!(costMenu.item as Item).visible)
                return
            addDialog.make()
            sheets.make()
        }
    }
    AccessibleModal { target: sheets.item as SavedSheetsPanel }
}
