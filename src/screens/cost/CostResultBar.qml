import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The foot of the cost screen: the cost of one candle, large, the message
// line and the wax and oil split.
Rectangle {
    id: bar
    property alias costLabel: cost
    property alias currencyLabel: currency
    property alias messageLabel: message
    property alias details: details

    implicitHeight: column.implicitHeight + 20
    color: Theme.primaryDark

    ColumnLayout {
        id: column
        x: Theme.margin
        y: 10
        width: parent.width - 2 * Theme.margin
        spacing: 2
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Label {
                text: qsTr("Cost per candle")
                font.pixelSize: 16
                font.weight: Font.Medium
                color: "#F6E3CC"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 8
            }
            Label {
                id: cost
                objectName: "CostPerCandle"
                text: "0"
                font.pixelSize: 40
                font.weight: Font.Bold
                color: "white"
                Layout.alignment: Qt.AlignBottom
            }
            Label {
                id: currency
                objectName: "PricePerCandleValuteText"
                font.pixelSize: 28
                font.weight: Font.DemiBold
                color: Theme.accent
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 4
            }
        }
        Rectangle {
            visible: message.text !== ""
            radius: 10
            color: "#FCE8E4"
            Layout.fillWidth: true
            Layout.preferredHeight: message.implicitHeight + 16
            Label {
                id: message
                objectName: "ResponseMessageText"
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 15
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
