import QtQuick
import QtQuick.Controls
import Candle

SettingsUI {
    id: panel
    objectName: "SettingsUI"
    required property MainMenuUI menu
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Settings")
        onBackClicked: panel.menu.ShowMenuPanel()
    }
}
