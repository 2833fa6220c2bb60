import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// The foot of the cost screen: the cost of one candle, large, the message
// line and the wax and oil split.
Rectangle {
    id: bar
    property alias costLabel: cost
    property alias currencyLabel: currency
    property alias messageLabel: message
    property alias details: details
    property bool messageShown: false

    implicitHeight: column.implicitHeight + 2 * Theme.spacingRow
    color: Theme.primaryDark

    ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.spacingRow
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacingTiny
        RowLayout {
            spacing: Theme.spacingSmall
            Layout.fillWidth: true
            Label {
                text: qsTr("Cost per candle")
                font.pixelSize: Theme.fontBody
                font.weight: Font.Medium
                color: Theme.textOnPrimaryMuted
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: Theme.spacingSmall
            }
            Label {
                id: cost
                objectName: "CostPerCandle"
                text: "0"
                font.pixelSize: Theme.fontResult
                font.weight: Font.Bold
                color: Theme.textOnPrimary
                Layout.alignment: Qt.AlignBottom
            }
            Label {
                id: currency
                objectName: "PricePerCandleValuteText"
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.DemiBold
                color: Theme.accent
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: Theme.spacingXSmall
            }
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
