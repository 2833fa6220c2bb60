import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// Wax and fragrance oil for a batch: three inputs, two results.
WeightCalculatorPanel {
    id: panel
    objectName: "WeightCalculatorPanel"
    // The header's back button: the shell shows the menu.
    signal menuRequested()
    visible: false
    Keys.onEscapePressed: panel.menuRequested()
    PanelFocus { target: panel; fieldFirst: false }

    totalNetText: netField.input
    totalNetValuteText: netField.captionLabel
    oilPercentageText: loadField.input
    totalCandesInput: countField.input
    waxNeedText: waxCard.valueLabel
    oilNeedText: oilCard.valueLabel
    valuteText: netUnit.unitLabel
    waxValuteText: waxUnit.unitLabel
    oilValuteText: oilUnit.unitLabel
    messageText: messageLine.messageLabel

    component SectionTitle: Label {
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
        font.letterSpacing: 1
        font.capitalization: Font.AllUppercase
        color: Theme.primaryDark
        Layout.topMargin: Theme.spacingSmall
    }
    component Suffix: Label {
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSuffix
        color: Theme.textMuted
        height: Theme.touchTarget
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Wax & oil calculator")
        onBackClicked: panel.menuRequested()
        ToolButton {
            objectName: "ShowInfoPanel"
            Accessible.name: qsTr("How the calculator works")
            icon.source: "qrc:/UiIcons/info.svg"
            icon.color: Theme.textOnPrimary
            width: Theme.touchTarget
            height: Theme.touchTarget
            onClicked: {
                info.make()
                panel.ShowInfoPanel()
            }
        }
        GeneralCalcsButtonView {}
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: exportBar.top
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacingMedium

            SectionTitle { text: qsTr("Your candles") }
            Rectangle {
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider
                Layout.fillWidth: true
                implicitHeight: inputs.implicitHeight + 2 * Theme.margin

                ColumnLayout {
                    id: inputs
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.padding

                    NumberField {
                        id: netField
                        inputName: "TotalNetText"
                        captionName: "TotalNetValuteText"
                        caption: qsTr("Net weight of one candle")
                        hint: qsTr("Wax and fragrance oil together, without the jar")
                        Layout.fillWidth: true
                        onEdited: panel.OnInputChange()
                        UnitButton {
                            id: netUnit
                            objectName: "ChangeWeightValute"
                            unitName: "ValuteText"
                            subject: netField.caption
                            onClicked: panel.ChangeWeightValute()
                        }
                    }
                    NumberField {
                        id: loadField
                        inputName: "OilPercentageText"
                        caption: qsTr("Fragrance load")
                        hint: qsTr("Oil in percent of the wax weight, up to 99\u00a0%")
                        Layout.fillWidth: true
                        onEdited: panel.OnInputChange()
                        Suffix { text: "%"; width: 84; horizontalAlignment: Text.AlignHCenter }
                    }
                    LoadShareLine {
                        field: loadField.input
                        Layout.fillWidth: true
                        // Close under the load's own hint, which it continues.
                        Layout.topMargin: Theme.spacingXSmall - inputs.spacing
                    }
                    NumberField {
                        id: countField
                        inputName: "TotalCandesInput"
                        caption: qsTr("Number of candles")
                        inputMethodHints: Qt.ImhDigitsOnly
                        Layout.fillWidth: true
                        onEdited: panel.OnInputChange()
                        Suffix { text: qsTr("pcs"); width: 84; horizontalAlignment: Text.AlignHCenter }
                    }
                }
            }

            MessageLine {
                id: messageLine
                messageName: "MessageText"
                closeName: "CloseMessage"
                visible: panel.messageShown
                Layout.fillWidth: true
                onCloseClicked: panel.CloseMessage()
            }

            SectionTitle { text: qsTr("For the whole batch") }
            ResultCard {
                id: waxCard
                valueName: "WaxNeedText"
                caption: qsTr("Total wax")
                Layout.fillWidth: true
                UnitButton {
                    id: waxUnit
                    objectName: "OnWaxResultValuteChange"
                    unitName: "WaxValuteText"
                    subject: waxCard.caption
                    onClicked: panel.OnWaxResultValuteChange()
                }
            }
            ResultCard {
                id: oilCard
                valueName: "OilNeedText"
                caption: qsTr("Total fragrance oil")
                accentColor: Theme.accent
                Layout.fillWidth: true
                UnitButton {
                    id: oilUnit
                    objectName: "OnOilResultValuteChange"
                    unitName: "OilValuteText"
                    subject: oilCard.caption
                    onClicked: panel.OnOilResultValuteChange()
                }
            }
        }
    }
    // After the content, so that Tab reaches the content first.
    RecipeExportBar {
        id: exportBar
        exporter: panel.exporter
        exportable: panel.hasResult
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onPdfClicked: panel.ExportPdf()
        onCsvClicked: panel.ExportCsv()
        onCopyClicked: panel.CopyText()
    }

    // The explanation is made by the info button's first tap, not at launch.
    OverlayLoader {
        id: info
        anchors.fill: parent
        wanted: panel.visible
        madeOnUse: true
        sourceComponent: WeightInfoPanel {
            objectName: "WeightInfoPanel"
            visible: false
        }
    }
    Binding {
        target: info.item
        property: "visible"
        value: panel.infoPanelShown
    }
    Connections {
        target: info.item as WeightInfoPanel
        function onCloseClicked() {
            panel.HideInfoPanel()
        }
    }
}
