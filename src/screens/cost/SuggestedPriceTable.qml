import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// What one candle might sell for, by the multipliers in settings, and what
// each price leaves: a row per price, its profit over the cost and its
// margin. A number too long for its column goes on to a second line.
GridLayout {
    id: table
    property alias wholesaleLabel: wholesale
    property alias wholesaleProfitLabel: wholesaleProfit
    property alias wholesaleMarginLabel: wholesaleMargin
    property alias retailLabel: retail
    property alias retailProfitLabel: retailProfit
    property alias retailMarginLabel: retailMargin
    // Amounts whose currency symbol has no letter look the same without the
    // text shaper, and are laid out in half the time (AmountShaping.h).
    property bool shaped: true

    columns: 4
    columnSpacing: Theme.spacingMedium
    rowSpacing: 0

    component Caption: Label {
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSmall
        color: Theme.textOnPrimaryMuted
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignRight
    }
    component RowCaption: Label {
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontNote
        color: Theme.textOnPrimaryMuted
        wrapMode: Text.Wrap
        // The numbers keep most of the width.
        Layout.maximumWidth: parent ? parent.width / 3 : 0
    }
    component Amount: Text {
        property bool shaped: true
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontNote
        font.weight: Font.DemiBold
        font.preferShaping: shaped
        color: Theme.textOnPrimary
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAnywhere
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
    }

    Item { implicitWidth: 1 }
    Caption { text: qsTr("Price") }
    Caption { text: qsTr("Profit") }
    // The margins are short: the prices and profits get the room.
    Caption {
        //: The profit's share of the price, in percent.
        text: qsTr("Margin")
        Layout.fillWidth: false
    }

    // In the foot's context, where these captions have their translations.
    RowCaption { text: qsTranslate("CostResultBar", "Wholesale") }
    Amount { id: wholesale; shaped: table.shaped; objectName: "WholesalePriceText" }
    Amount { id: wholesaleProfit; shaped: table.shaped; objectName: "WholesaleProfitText" }
    Amount { id: wholesaleMargin; shaped: table.shaped; objectName: "WholesaleMarginText"; Layout.fillWidth: false }

    RowCaption { text: qsTranslate("CostResultBar", "Retail") }
    Amount { id: retail; shaped: table.shaped; objectName: "RetailPriceText" }
    Amount { id: retailProfit; shaped: table.shaped; objectName: "RetailProfitText" }
    Amount { id: retailMargin; shaped: table.shaped; objectName: "RetailMarginText"; Layout.fillWidth: false }
}
