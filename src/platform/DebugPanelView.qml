import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// The hidden developer log, opened by a long press on the settings screen.
// The panel keeps the log's text from the first line on; its view is made
// when the panel first opens (with the scene when there is no deferring).
DebugPanel {
    id: panel
    objectName: "DebugPanel"
    visible: false
    Keys.onEscapePressed: panel.ClosePanel()
    PanelFocus { target: panel }
    // Developer controls that the scene places in the panel, above the log,
    // and their properties; made with the view.
    property url toolsSource
    property var toolsProperties: ({})

    function makeView() {
        view.active = true
    }
    Component.onCompleted: if (!SceneHost.deferred) makeView()
    onVisibleChanged: if (visible) makeView()

    Loader {
        id: view
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            Component.onCompleted: panel.errorMessage = logText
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
                        text: qsTr("Debug log")
                        color: Theme.consoleHeading
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "ClearText"
                        text: qsTr("Clear")
                        Accessible.name: text
                        onClicked: panel.ClearText()
                    }
                    Button {
                        objectName: "ClearPreferences"
                        text: qsTr("Wipe prefs")
                        Accessible.name: text
                        onClicked: panel.ClearPreferences()
                    }
                    ToolButton {
                        objectName: "ClosePanel"
                        Accessible.name: qsTr("Close")
                        icon.source: "qrc:/UiIcons/close.svg"
                        icon.color: Theme.consoleHeading
                        onClicked: panel.ClosePanel()
                    }
                }
                Loader {
                    id: tools
                    Layout.fillWidth: true
                    Component.onCompleted: if (panel.toolsSource != "")
                                               tools.setSource(panel.toolsSource, panel.toolsProperties)
                }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Label {
                        id: logText
                        objectName: "ErrorMessage"
                        width: panel.width - 2 * Theme.margin
                        color: Theme.consoleText
                        font.family: "monospace"
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.WrapAnywhere
                    }
                }
            }
        }
    }
}
