import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// What the wax and the fragrance oils add to one candle, under the cost.
DetailsCostReportPanel {
    id: details
    objectName: "DetailsCostReportPanel"
    implicitHeight: 44
    visible: false

    vaxValueText: waxShare.value
    vaxCurrencyText: waxShare.currency
    oilValueText: oilShare.value
    oilCurrencyText: oilShare.currency

    component Share: Row {
        property alias caption: captionLabel.text
        property alias value: valueLabel
        property alias valueName: valueLabel.objectName
        property alias currency: currencyLabel
        property alias currencyName: currencyLabel.objectName
        spacing: Theme.spacingXSmall
        Label {
            id: captionLabel
            font.pixelSize: Theme.fontNote
            color: Theme.textOnPrimaryMuted
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: valueLabel
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            color: Theme.textOnPrimary
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: currencyLabel
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            color: Theme.textOnPrimary
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingLarge
        Share {
            id: waxShare
            caption: qsTr("Wax")
            valueName: "VaxValueText"
            currencyName: "VaxCurrencyText"
        }
        Share {
            id: oilShare
            caption: qsTr("Fragrance oil")
            valueName: "OilValueText"
            currencyName: "OilCurrencyText"
        }
        Item { Layout.fillWidth: true }
        ToolButton {
            objectName: "Close"
            Accessible.name: qsTr("Hide the wax and oil split")
            icon.source: "qrc:/UiIcons/close.svg"
            icon.color: Theme.textOnPrimary
            implicitWidth: 44
            implicitHeight: 44
            onClicked: details.Close()
        }
    }
}
