import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// One line of a section: the item's name and its cost; for wax and
// fragrance oils its share, amount and price per unit below, in columns.
ReceiptItemRowSlot {
    id: slot
    objectName: "ReceiptItemRowSlot"
    nameText: name
    percentageText: percentage
    containText: contain
    costPerUnitText: costPerUnit
    priceText: price
    height: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.spacingTiny
        RowLayout {
            spacing: Theme.spacingSmall
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            Label {
                id: name
                objectName: "nameText"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.Normal
                color: Theme.text
                // A recipe keeps the whole name.
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                id: price
                objectName: "priceText"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
                color: Theme.text
                horizontalAlignment: Text.AlignRight
                Layout.alignment: Qt.AlignTop
            }
        }
        Row {
            id: amounts
            visible: percentage.text !== "" || contain.text !== "" || costPerUnit.text !== ""
            Layout.fillWidth: true
            Label {
                id: percentage
                objectName: "percentageText"
                textFormat: Text.PlainText
                width: amounts.width / 3
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                id: contain
                objectName: "containText"
                textFormat: Text.PlainText
                width: amounts.width / 3
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                color: Theme.text
                elide: Text.ElideRight
            }
            Label {
                id: costPerUnit
                objectName: "costPerUnitText"
                textFormat: Text.PlainText
                width: amounts.width / 3
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                elide: Text.ElideRight
            }
        }
        Rectangle {
            color: Theme.divider
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: Theme.spacingSmall
        }
    }
}
