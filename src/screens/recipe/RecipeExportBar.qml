import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The foot of a screen that exports (the recipe sheet, the weight
// calculator): save as PDF or CSV in the documents folder, or copy as text;
// above the buttons, what the last of these did and where the file went.
Rectangle {
    id: bar
    required property RecipeExporter exporter
    // The buttons wait until there is something to export.
    property bool exportable: true
    signal pdfClicked()
    signal csvClicked()
    signal copyClicked()

    implicitHeight: column.implicitHeight + 2 * Theme.spacingSmall
    color: Theme.surface

    component ExportButton: Button {
        id: control
        implicitHeight: Theme.touchTarget
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        opacity: enabled ? 1 : 0.5
        Accessible.name: text
        contentItem: Label {
            text: control.text
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            color: Theme.primaryDark
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: control.down ? Theme.surfaceWarmPressed : Theme.surfaceWarm
            border.color: Theme.divider
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.divider
    }
    ColumnLayout {
        id: column
        x: Theme.spacingMedium
        y: Theme.spacingSmall
        width: parent.width - 2 * Theme.spacingMedium
        spacing: Theme.spacingSmall

        Rectangle {
            objectName: "ExportMessageBox"
            visible: bar.exporter.message !== ""
            radius: Theme.radiusSmall
            color: bar.exporter.failed ? Theme.errorSurface : Theme.background
            border.color: bar.exporter.failed ? Theme.errorBorder : Theme.divider
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(Theme.touchTarget, message.implicitHeight + 2 * Theme.spacingSmall)

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.padding
                anchors.rightMargin: Theme.spacingXSmall
                spacing: Theme.spacingSmall
                ColumnLayout {
                    id: message
                    spacing: Theme.spacingTiny
                    Layout.fillWidth: true
                    Label {
                        objectName: "ExportMessage"
                        textFormat: Text.PlainText
                        text: bar.exporter.message
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                        color: bar.exporter.failed ? Theme.error : Theme.primaryDark
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "ExportDetail"
                        textFormat: Text.PlainText
                        text: bar.exporter.detail
                        visible: text !== ""
                        font.pixelSize: Theme.fontSmall
                        color: bar.exporter.failed ? Theme.error : Theme.textMuted
                        // A path has few spaces to break at.
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        Layout.fillWidth: true
                    }
                }
                ToolButton {
                    objectName: "DismissExportMessage"
                    Accessible.name: qsTr("Dismiss the message")
                    icon.source: "qrc:/UiIcons/close.svg"
                    icon.color: bar.exporter.failed ? Theme.error : Theme.textMuted
                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget
                    onClicked: bar.exporter.dismiss()
                }
            }
        }
        RowLayout {
            spacing: Theme.spacingSmall
            Layout.fillWidth: true
            ExportButton {
                objectName: "ExportPdf"
                enabled: bar.exportable
                text: qsTr("Save PDF")
                onClicked: bar.pdfClicked()
            }
            ExportButton {
                objectName: "ExportCsv"
                enabled: bar.exportable
                text: qsTr("Save CSV")
                onClicked: bar.csvClicked()
            }
            ExportButton {
                objectName: "CopyText"
                enabled: bar.exportable
                text: qsTr("Copy text")
                onClicked: bar.copyClicked()
            }
        }
    }
}
