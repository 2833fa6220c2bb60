import QtQuick
import Candle.Platform
import Candle.Screens

MixIngredientsPanel {
    id: panel
    objectName: "MixIngredientsPanel"
    // The header's back button: the shell shows the menu.
    signal menuRequested()
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Blend calculator")
        onBackClicked: panel.menuRequested()
        GeneralCalcsButtonView {}
    }
}
