import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// What the debug panel shows: its buttons, the developer controls and the log.
Item {
    id: view
    required property DebugPanelView panel
    Component.onCompleted: view.panel.errorMessage = logText
    Rectangle {
        anchors.fill: parent
        color: Theme.consoleBackground
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacingSmall
        RowLayout {
            Layout.fillWidth: true
            Label {
                textFormat: Text.PlainText
                text: qsTr("Debug log")
                color: Theme.consoleHeading
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
            Button {
                objectName: "ClearText"
                text: qsTr("Clear")
                Accessible.name: text
                onClicked: view.panel.ClearText()
            }
            Button {
                objectName: "ClearPreferences"
                text: qsTr("Wipe prefs")
                Accessible.name: text
                onClicked: view.panel.ClearPreferences()
            }
            ToolButton {
                objectName: "ClosePanel"
                Accessible.name: qsTr("Close")
                icon.source: "qrc:/UiIcons/close.svg"
                icon.color: Theme.consoleHeading
                onClicked: view.panel.ClosePanel()
            }
        }
        Loader {
            id: tools
            Layout.fillWidth: true
            Component.onCompleted: if (view.panel.toolsSource != "")
                                       tools.setSource(view.panel.toolsSource, view.panel.toolsProperties)
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label {
                id: logText
                objectName: "ErrorMessage"
                textFormat: Text.PlainText
                width: view.width - 2 * Theme.margin
                color: Theme.consoleText
                font.family: "monospace"
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WrapAnywhere
            }
        }
    }
}
