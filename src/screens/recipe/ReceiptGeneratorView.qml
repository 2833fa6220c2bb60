import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The recipe sheet over the cost screen: one card, as a maker would pin it
// at the bench, with a section per kind and the cost of the candle last.
ReceiptGeneratorPage {
    id: page
    objectName: "ReceiptGeneratorPage"
    visible: false
    Keys.onEscapePressed: page.ClosePage()
    // A whole screen: opening it raises no keypad for the batch field.
    PanelFocus { target: page; fieldFirst: false }
    AccessibleModal { target: page }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Recipe")

    scrollPanel: sheet
    totalCostObject: grandTotal
    totalCostValueText: grandTotalValue
    batchCountInput: batchField.input
    batchMessageText: batchMessage.messageLabel
    sectionTitleRowTemplate: Component { ReceiptSectionTitleView { width: parent ? parent.width : 0 } }
    itemRowTemplate: Component { ReceiptItemRowView { width: parent ? parent.width : 0 } }
    sectionTotalTemplate: Component { ReceiptSectionTotalView { width: parent ? parent.width : 0 } }

    // Takes every touch the page's own controls do not.
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ToolBar {
        id: header
        width: parent.width
        height: Theme.headerHeight
        background: Rectangle { color: Theme.primary }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingXSmall
            anchors.rightMargin: Theme.spacingXSmall
            spacing: 0
            ToolButton {
                objectName: "ClosePage"
                Accessible.name: qsTr("Back to the cost sheet")
                icon.source: "qrc:/UiIcons/back.svg"
                icon.color: Theme.textOnPrimary
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                onClicked: page.ClosePage()
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Recipe")
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingXSmall
            }
        }
    }
    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: exportBar.top
        contentHeight: card.height + 2 * Theme.spacingMedium
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the recipe") }

        Rectangle {
            id: card
            x: Theme.spacingMedium
            y: Theme.spacingMedium
            width: flick.width - 2 * Theme.spacingMedium
            height: cardColumn.implicitHeight + 2 * Theme.padding
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.divider

            Column {
                id: cardColumn
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * Theme.padding
                spacing: 0

                RowLayout {
                    width: parent.width
                    spacing: Theme.spacingRow
                    Image {
                        source: "qrc:/UiIcons/candle.svg"
                        sourceSize.width: 28
                        sourceSize.height: 28
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Label {
                            textFormat: Text.PlainText
                            text: qsTr("Candle recipe")
                            font.pixelSize: Theme.fontDialogTitle
                            font.weight: Font.Bold
                            color: Theme.text
                            Layout.fillWidth: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "RecipeSubtitle"
                            text: page.subtitle
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textMuted
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }
                    }
                }
                Item { width: 1; height: Theme.padding }
                NumberField {
                    id: batchField
                    inputName: "BatchCountInput"
                    caption: qsTr("Candles in this batch")
                    inputMethodHints: Qt.ImhDigitsOnly
                    width: parent.width
                    onEdited: page.OnBatchCountChange()
                }
                MessageLine {
                    id: batchMessage
                    messageName: "BatchMessageText"
                    closeName: "CloseBatchMessage"
                    visible: page.batchMessageShown
                    width: parent.width
                    onCloseClicked: page.CloseBatchMessage()
                }
                Column {
                    id: sheet
                    objectName: "scrollPanel"
                    width: parent.width

                    Item {
                        id: grandTotal
                        objectName: "totalCostObject"
                        width: sheet.width
                        height: grandBand.height + Theme.spacingLarge + (batchRow.visible ? batchRow.height : 0)
                        Rectangle {
                            id: grandBand
                            y: Theme.spacingLarge
                            width: parent.width
                            height: grandRow.implicitHeight + 2 * Theme.spacingMedium
                            radius: Theme.radiusSmall
                            color: Theme.primaryDark
                            RowLayout {
                                id: grandRow
                                x: Theme.spacingMedium
                                width: parent.width - 2 * Theme.spacingMedium
                                anchors.verticalCenter: parent.verticalCenter
                                Label {
                                    textFormat: Text.PlainText
                                    text: qsTr("Cost per candle")
                                    font.pixelSize: Theme.fontBody
                                    font.weight: Font.Normal
                                    color: Theme.textOnPrimaryMuted
                                    Layout.alignment: Qt.AlignBaseline
                                }
                                // A long total shrinks to fit beside its caption.
                                Label {
                                    id: grandTotalValue
                                    objectName: "totalCostValueText"
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.fontDisplay
                                    font.weight: Font.Bold
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Theme.fontFitMinimum
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignRight
                                    color: Theme.textOnPrimary
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignBaseline
                                }
                            }
                        }
                        // Shown for a batch of more than one candle.
                        RowLayout {
                            id: batchRow
                            visible: page.batchShown
                            anchors.top: grandBand.bottom
                            x: Theme.spacingMedium
                            width: parent.width - 2 * Theme.spacingMedium
                            height: Theme.touchTarget
                            Label {
                                textFormat: Text.PlainText
                                text: qsTr("Cost of the batch")
                                font.pixelSize: Theme.fontBody
                                color: Theme.textMuted
                                wrapMode: Text.WordWrap
                                Layout.fillWidth: true
                            }
                            Label {
                                objectName: "BatchCostText"
                                textFormat: Text.PlainText
                                text: page.batchCostText
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.Bold
                                color: Theme.primaryDark
                                horizontalAlignment: Text.AlignRight
                            }
                        }
                    }
                }
            }
        }
    }
    // After the content, so that Tab reaches the content first.
    RecipeExportBar {
        id: exportBar
        exporter: page.exporter
        onPdfClicked: page.ExportPdf()
        onCsvClicked: page.ExportCsv()
        onCopyClicked: page.CopyText()
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
