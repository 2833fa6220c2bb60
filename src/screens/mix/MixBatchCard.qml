import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// What is blended and how much of it: the kind switch and the batch weight
// with its unit.
Rectangle {
    id: card
    property alias kindLabel: kindButton.unitLabel
    property alias weightInput: weightField.input
    property alias weightUnit: weightUnit.unitLabel
    property string kindIcon
    signal kindClicked()
    signal weightEdited()
    signal weightUnitClicked()

    implicitHeight: column.implicitHeight + 2 * Theme.spacingMedium
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.divider

    ColumnLayout {
        id: column
        x: Theme.padding
        y: Theme.spacingMedium
        width: parent.width - 2 * Theme.padding
        spacing: Theme.spacingTiny
        RowLayout {
            spacing: Theme.spacingRow
            Image {
                source: card.kindIcon
                sourceSize.width: 28
                sourceSize.height: 28
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("The blend")
                font.pixelSize: Theme.fontField
                font.weight: Font.Bold
                color: Theme.text
                Layout.fillWidth: true
            }
            UnitButton {
                id: kindButton
                objectName: "OnMixWeightTypeChange"
                unitName: "WeightTypeButtonText"
                implicitWidth: 96
                Accessible.name: qsTr("Blend of %1, tap to switch between wax and fragrance oil").arg(kindButton.unitLabel.text)
                onClicked: card.kindClicked()
            }
        }
        CostField {
            id: weightField
            caption: qsTr("Batch weight")
            inputName: "TotalWeightValueText"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            onEdited: card.weightEdited()
            UnitButton {
                id: weightUnit
                objectName: "OnTotalWeightValuteChange"
                unitName: "TotalWeightValute"
                subject: weightField.caption
                implicitWidth: 76
                onClicked: card.weightUnitClicked()
            }
        }
    }
}
