import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The quick unit converter, over whatever screen is showing.
GeneralCalcsPanel {
    id: panel
    objectName: "GeneralCalcsPanel"
    visible: false
    Keys.onEscapePressed: panel.Close_Button()
    PanelFocus { target: panel }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Unit converter")

    fromValueText: fromField.input
    fromValuteText: fromUnit.unitLabel
    toValueText: result.valueLabel
    toValuteText: toUnit.unitLabel

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: panel.Close_Button()
            Accessible.name: qsTr("Close the converter")
            Accessible.role: Accessible.Button
            Accessible.onPressAction: panel.Close_Button()
        }
    }
    Rectangle {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Math.min(120, parent.height / 8)
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.background

        // Taps on the card stay on the card.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacingMedium

            RowLayout {
                spacing: Theme.spacingSmall
                Layout.fillWidth: true
                Image {
                    source: "qrc:/UiIcons/converter.svg"
                    sourceSize.width: 28
                    sourceSize.height: 28
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Unit converter")
                    font.pixelSize: Theme.fontDialogTitle
                    font.weight: Font.Bold
                    color: Theme.text
                    Layout.fillWidth: true
                }
                ToolButton {
                    objectName: "Close_Button"
                    Accessible.name: qsTr("Close")
                    icon.source: "qrc:/UiIcons/close.svg"
                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget
                    onClicked: panel.Close_Button()
                }
            }
            Rectangle {
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider
                Layout.fillWidth: true
                implicitHeight: fromField.implicitHeight + 2 * Theme.padding
                NumberField {
                    id: fromField
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    inputName: "fromValueText"
                    caption: qsTr("Weight")
                    onEdited: panel.OnFromInputChange()
                    UnitButton {
                        id: fromUnit
                        objectName: "OnFromValuteChange"
                        unitName: "fromValuteText"
                        Accessible.name: qsTr("%1 in %2, tap for the next unit").arg(fromField.caption).arg(fromUnit.unitLabel.text)
                        onClicked: panel.OnFromValuteChange()
                    }
                }
            }
            Image {
                source: "qrc:/UiIcons/arrow_down.svg"
                sourceSize.width: 28
                sourceSize.height: 28
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Layout.alignment: Qt.AlignHCenter
            }
            ResultCard {
                id: result
                caption: qsTr("Converted")
                Layout.fillWidth: true
                valueName: "toValueText"
                UnitButton {
                    id: toUnit
                    objectName: "OnToValuteChange"
                    unitName: "toValuteText"
                    Accessible.name: qsTr("%1 in %2, tap for the next unit").arg(result.caption).arg(toUnit.unitLabel.text)
                    onClicked: panel.OnToValuteChange()
                }
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Tap a unit to step through g, kg, oz and lb.")
                font.pixelSize: Theme.fontNote
                color: Theme.textMuted
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
    }
}
