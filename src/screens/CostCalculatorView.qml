import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

    scrollPanel: rows
    candle_O: candleSlot
    costPerCandle: result.costLabel
    pricePerCandleValuteText: result.currencyLabel
    responseMessageText: result.messageLabel
    detailsPanel: result.details
    weightSlotTemplate: Component {
        CostWeightSlotView { onInfoShownChanged: if (infoShown) flick.reveal(this) }
    }
    quantitySlotTemplate: Component {
        CostQuantitySlotView { onInfoShownChanged: if (infoShown) flick.reveal(this) }
    }
    addItemPanel: addDialog
    addItemButton: addButton
    menuPanel: costMenu
    infoPanel: info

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
            icon.color: "white"
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: panel.ShowInfoPanel()
        }
        GeneralCalcsButtonView {}
        ToolButton {
            objectName: "ShowMenu"
            Accessible.name: qsTr("Menu")
            icon.source: "qrc:/UiIcons/more.svg"
            icon.color: "white"
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: panel.ShowMenu()
        }
    }
    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: result.top
        contentHeight: content.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // Scrolls so that a row just folded out shows whole, its top first.
        function reveal(row) {
            rows.forceLayout()
            content.forceLayout()
            const top = row.mapToItem(contentItem, 0, 0).y
            const bottom = top + row.height
            if (bottom > contentY + height)
                contentY = Math.min(bottom - height + 12, top - 8, contentHeight - height)
            if (top < contentY)
                contentY = Math.max(0, top - 8)
        }

        Column {
            id: content
            x: 12
            y: 12
            width: flick.width - 24
            spacing: 12

            CostPageCandleSlotView {
                id: candleSlot
                width: parent.width
                height: implicitHeight
            }
            Label {
                text: qsTr("What goes into it")
                font.pixelSize: 15
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                color: Theme.textMuted
                leftPadding: 4
                topPadding: 4
            }
            Column {
                id: rows
                objectName: "ScrollPanel"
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
                font.pixelSize: 16
                onClicked: panel.ShowAddItemPanel()
                background: Rectangle {
                    radius: Theme.radius
                    color: addButton.down ? Theme.surfaceWarm : "transparent"
                    border.color: Theme.accent
                    border.width: 2
                }
            }
        }
    }
    CostResultBar {
        id: result
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    CostMenuView {
        id: costMenu
        objectName: "MenuPanel"
        anchors.fill: parent
        panel: panel
    }
    CostInfoView {
        id: info
        objectName: "InfoPanel"
        anchors.fill: parent
        panel: panel
    }
    AddCostReportItemView {
        id: addDialog
        anchors.fill: parent
    }
}
