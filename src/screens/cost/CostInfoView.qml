import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// How the cost calculator works, over the screen.
Item {
    id: overlay
    // The screen it belongs to, given by the loader that makes it.
    property CostCalculatorPanel calculator
    visible: false
    Keys.onEscapePressed: overlay.calculator.ShowInfoPanel()
    PanelFocus { target: overlay }
    AccessibleModal { target: overlay }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("How the cost is worked out")

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimLight
        MouseArea {
            anchors.fill: parent
            onClicked: overlay.calculator.ShowInfoPanel()
            Accessible.name: qsTr("Close the explanation")
            Accessible.role: Accessible.Button
            Accessible.onPressAction: overlay.calculator.ShowInfoPanel()
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 440)
        height: Math.min(parent.height - 96, column.implicitHeight + 2 * Theme.paddingDialog)
        radius: Theme.radius
        color: Theme.surface

        MouseArea { anchors.fill: parent }
        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.paddingDialog
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: column
                width: parent.width
                spacing: Theme.spacingMedium
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("How the cost is worked out")
                    font.pixelSize: Theme.fontDialogTitle
                    font.weight: Font.Bold
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                Repeater {
                    model: [
                        qsTr("Enter the net weight of one candle and its fragrance load, in percent of the wax."),
                        qsTr("For each wax and fragrance oil, enter what you paid for the amount you bought. With several waxes or oils, give each its share: the shares of each kind must add up to exactly 100 %."),
                        qsTr("Jars, wicks, lids and the other pieces count one piece per candle: enter the price of a pack and how many pieces it holds."),
                        qsTr("Labor is your hourly rate, the time spent and how many candles that time makes. Additional costs are added to every candle in full."),
                        qsTr("Tap a row to show its inputs; use ⋮ to rename or clear it.")
                    ]
                    Label {
                        textFormat: Text.PlainText
                        required property string modelData
                        text: modelData
                        font.pixelSize: Theme.fontCaption
                        color: Theme.text
                        wrapMode: Text.WordWrap
                        lineHeight: 1.15
                        Layout.fillWidth: true
                    }
                }
                CostPrimaryButton {
                    objectName: "InfoPanelClose"
                    text: qsTr("Got it")
                    Layout.alignment: Qt.AlignRight
                    onClicked: overlay.calculator.ShowInfoPanel()
                }
            }
        }
    }
}
