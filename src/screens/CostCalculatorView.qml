import QtQuick
import QtQuick.Controls
import Candle

CostCalculatorPanel {
    id: panel
    objectName: "CostCalculatorPanel"
    required property MainMenuUI menu
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Cost calculator")
        onBackClicked: panel.menu.ShowMenuPanel()
        GeneralCalcsButtonView {}
    }
}
