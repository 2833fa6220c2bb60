import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Candle

ApplicationWindow {
    id: window
    width: 412
    height: 915
    visible: true
    title: qsTr("Candle Calculator")

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    MainMenuUI {
        objectName: "MainMenuUI"
        anchors.fill: parent
        titleText: menuTitle

        Column {
            anchors.centerIn: parent
            spacing: 12
            Label {
                id: menuTitle
                objectName: "TitleText"
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 28
                font.weight: Font.DemiBold
                color: Theme.text
            }
        }
    }
}
