import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// A section's heading: its name and, on the right, the caption of the cost
// column; under it the captions of the amount columns, when it has them.
ReceiptSectionTitleSlot {
    id: slot
    objectName: "ReceiptSectionTitleSlot"
    titleText: title
    column1Text: c1
    column2Text: c2
    column3Text: c3
    column4Text: c4
    height: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.spacingTiny
        RowLayout {
            spacing: Theme.spacingSmall
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingLarge
            Label {
                id: title
                objectName: "titleText"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                color: Theme.primaryDark
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                id: c4
                objectName: "column4Text"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                color: Theme.textMuted
                horizontalAlignment: Text.AlignRight
                Layout.alignment: Qt.AlignBottom
            }
        }
        Row {
            id: amounts
            visible: c1.text !== "" || c2.text !== "" || c3.text !== ""
            Layout.fillWidth: true
            Label {
                id: c1
                objectName: "column1Text"
                textFormat: Text.PlainText
                width: amounts.width / 3
                font.pixelSize: Theme.fontSmall
                color: Theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                id: c2
                objectName: "column2Text"
                textFormat: Text.PlainText
                width: amounts.width / 3
                font.pixelSize: Theme.fontSmall
                color: Theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                id: c3
                objectName: "column3Text"
                textFormat: Text.PlainText
                width: amounts.width / 3
                font.pixelSize: Theme.fontSmall
                color: Theme.textMuted
                elide: Text.ElideRight
            }
        }
        Rectangle {
            color: Theme.primary
            Layout.fillWidth: true
            Layout.preferredHeight: 2
            Layout.topMargin: Theme.spacingXSmall
        }
    }
}
