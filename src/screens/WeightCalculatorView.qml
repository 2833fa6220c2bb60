import QtQuick
import QtQuick.Controls
import Candle

WeightCalculatorPanel {
    id: panel
    objectName: "WeightCalculatorPanel"
    required property MainMenuUI menu
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Wax & oil calculator")
        onBackClicked: panel.menu.ShowMenuPanel()
        GeneralCalcsButtonView {}
    }
}
