import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// The hidden developer log, opened by a long press on the settings screen.
DebugPanel {
    id: panel
    objectName: "DebugPanel"
    visible: false
    errorMessage: logText

    Rectangle {
        anchors.fill: parent
        color: "#F2201812"
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Label {
                text: qsTr("Debug log")
                color: "white"
                font.pixelSize: 20
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
            Button {
                objectName: "ClearText"
                text: qsTr("Clear")
                onClicked: panel.ClearText()
            }
            Button {
                objectName: "ClearPreferences"
                text: qsTr("Wipe prefs")
                onClicked: panel.ClearPreferences()
            }
            ToolButton {
                objectName: "ClosePanel"
                Accessible.name: qsTr("Close")
                icon.source: "qrc:/UiIcons/close.svg"
                icon.color: "white"
                onClicked: panel.ClosePanel()
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label {
                id: logText
                objectName: "ErrorMessage"
                width: panel.width - 2 * Theme.margin
                color: "#E8F5E0"
                font.family: "monospace"
                font.pixelSize: 13
                wrapMode: Text.WrapAnywhere
            }
        }
    }
}
