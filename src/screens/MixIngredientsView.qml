import QtQuick
import QtQuick.Controls
import Candle

MixIngredientsPanel {
    id: panel
    objectName: "MixIngredientsPanel"
    required property MainMenuUI menu
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Blend calculator")
        onBackClicked: panel.menu.ShowMenuPanel()
        GeneralCalcsButtonView {}
    }
}
