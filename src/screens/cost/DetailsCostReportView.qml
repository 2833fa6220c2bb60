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
        property alias currency: currencyLabel
        spacing: 4
        Label {
            id: captionLabel
            font.pixelSize: 14
            color: "#F6E3CC"
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: valueLabel
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: currencyLabel
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 16
        Share {
            id: waxShare
            caption: qsTr("Wax")
            value.objectName: "VaxValueText"
            currency.objectName: "VaxCurrencyText"
        }
        Share {
            id: oilShare
            caption: qsTr("Fragrance oil")
            value.objectName: "OilValueText"
            currency.objectName: "OilCurrencyText"
        }
        Item { Layout.fillWidth: true }
        ToolButton {
            objectName: "Close"
            Accessible.name: qsTr("Hide the wax and oil split")
            icon.source: "qrc:/UiIcons/close.svg"
            icon.color: "white"
            implicitWidth: 44
            implicitHeight: 44
            onClicked: details.Close()
        }
    }
}
