import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// The foot of the cost screen: the cost of one candle, large, the prices it
// suggests with their margins, the message line and the wax and oil split.
Rectangle {
    id: bar
    property alias costLabel: cost
    property alias currencyLabel: currency
    property alias messageLabel: message
    property alias wholesaleLabel: prices.wholesaleLabel
    property alias wholesaleProfitLabel: prices.wholesaleProfitLabel
    property alias wholesaleMarginLabel: prices.wholesaleMarginLabel
    property alias retailLabel: prices.retailLabel
    property alias retailProfitLabel: prices.retailProfitLabel
    property alias retailMarginLabel: prices.retailMarginLabel
    property alias details: details
    property bool messageShown: false
    property alias amountsShaped: prices.shaped
    signal recipeClicked()

    implicitHeight: column.implicitHeight + 2 * Theme.spacingRow
    color: Theme.primaryDark

    ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.spacingRow
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacingTiny
        RowLayout {
            id: costRow
            spacing: Theme.spacingMedium
            Layout.fillWidth: true
            ColumnLayout {
                id: costColumn
                spacing: 0
                Layout.fillWidth: true
                // The recipe button keeps its room; the cost shrinks instead.
                Layout.maximumWidth: column.width - recipeButton.implicitWidth - costRow.spacing
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Cost per candle")
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Medium
                    color: Theme.textOnPrimaryMuted
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                RowLayout {
                    id: costLine
                    spacing: Theme.spacingSymbol
                    Layout.fillWidth: true
                    // Shrinking to fit lays the text out at size after size on
                    // every change, and starts from the width of the number
                    // before: it is on only while the number does not fit at
                    // its full size (with a pixel to spare, as widths round).
                    // The implicit width is the text's at its full size in
                    // either mode, so it measures without a second layout.
                    Text {
                        id: cost
                        readonly property real room: costColumn.Layout.maximumWidth - currency.implicitWidth - costLine.spacing
                        objectName: "CostPerCandle"
                        textFormat: Text.PlainText
                        text: "0"
                        font.pixelSize: Theme.fontResult
                        font.weight: Font.Bold
                        // Digits and separators: see DetailsCostReportView.
                        font.preferShaping: false
                        fontSizeMode: implicitWidth + 1 < room ? Text.FixedSize : Text.HorizontalFit
                        minimumPixelSize: Theme.fontResultMinimum
                        elide: Text.ElideRight
                        color: Theme.textOnPrimary
                        // As wide as its text, narrower (and smaller) when the row is short of room.
                        Layout.fillWidth: fontSizeMode !== Text.FixedSize
                        Layout.maximumWidth: implicitWidth
                        Layout.alignment: Qt.AlignBaseline
                    }
                    Label {
                        id: currency
                        objectName: "PricePerCandleValuteText"
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.DemiBold
                        color: Theme.accent
                        Layout.alignment: Qt.AlignBaseline
                    }
                }
            }
            // The recipe is what a maker takes away from this screen; it
            // opens once the wax and oil shares are complete.
            Button {
                id: recipeButton
                objectName: "ShowReceipePage"
                text: qsTr("Recipe")
                Accessible.name: qsTr("Recipe sheet")
                Accessible.description: bar.messageShown ? qsTr("Complete the shares first") : ""
                opacity: bar.messageShown ? 0.6 : 1
                implicitHeight: Theme.touchTarget
                Layout.alignment: Qt.AlignVCenter
                onClicked: bar.recipeClicked()
                contentItem: RowLayout {
                    spacing: Theme.spacingIcon
                    Image {
                        source: "qrc:/UiIcons/recipe.svg"
                        sourceSize.width: 22
                        sourceSize.height: 22
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: recipeButton.text
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: recipeButton.down ? Theme.accentPressed : Theme.accent
                }
            }
        }
        SuggestedPriceTable {
            id: prices
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingXSmall
        }
        Rectangle {
            visible: bar.messageShown
            radius: Theme.radiusSmall
            color: Theme.errorSurface
            Layout.fillWidth: true
            Layout.preferredHeight: message.implicitHeight + 2 * Theme.spacingSmall
            Label {
                id: message
                objectName: "ResponseMessageText"
                textFormat: Text.PlainText
                x: Theme.spacingMedium
                width: parent.width - 2 * Theme.spacingMedium
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Medium
                color: Theme.error
                wrapMode: Text.WordWrap
            }
        }
        DetailsCostReportView {
            id: details
            Layout.fillWidth: true
        }
    }
}
