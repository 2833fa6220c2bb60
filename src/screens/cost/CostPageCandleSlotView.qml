import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The candle being costed: net weight with its unit, and the fragrance load.
CostPageCandleSlot {
    id: slot
    objectName: "CostPageCandleSlot"
    implicitHeight: card.implicitHeight

    weightText: weightField.input
    weightValuteText: weightUnit.unitLabel
    oilsPercentageText: oilField.input

    Rectangle {
        id: card
        width: parent.width
        implicitHeight: column.implicitHeight + 24
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.divider

        ColumnLayout {
            id: column
            x: 14
            y: 12
            width: parent.width - 28
            spacing: 2
            RowLayout {
                spacing: 10
                Image {
                    source: "qrc:/UiIcons/candle.svg"
                    sourceSize: Qt.size(28, 28)
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                }
                Label {
                    text: qsTr("One candle")
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Layout.fillWidth: true
                }
            }
            CostField {
                id: weightField
                caption: qsTr("Net weight")
                inputName: "WeightText"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                onEdited: slot.OnInputChange()
                UnitButton {
                    id: weightUnit
                    objectName: "ChangeWeightEditValue"
                    unitName: "WeightValuteText"
                    implicitWidth: 76
                    onClicked: slot.ChangeWeightEditValue()
                }
            }
            CostField {
                id: oilField
                caption: qsTr("Fragrance load")
                inputName: "OilsPercentageText"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                onEdited: slot.OnInputChange()
                Label {
                    text: qsTr("% of wax")
                    font.pixelSize: 15
                    color: Theme.textMuted
                }
            }
        }
    }
}
