import QtQuick
import Candle.Platform
import Candle.Screens

SettingsUI {
    id: panel
    objectName: "SettingsUI"
    // The header's back button: the shell shows the menu.
    signal menuRequested()
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Settings")
        onBackClicked: panel.menuRequested()
    }
}
