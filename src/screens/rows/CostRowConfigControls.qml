import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The controls of a row's configuration strip: the new name, and apply,
// discard and clear.
RowLayout {
    id: controls
    required property CostRowConfig strip
    Component.onCompleted: controls.strip.nameInput = field
    spacing: Theme.spacingTiny
    TextField {
        id: field
        objectName: "ConfigNameText"
        placeholderText: qsTr("New name")
        Accessible.name: qsTr("New name for %1").arg(controls.strip.rowName)
        font.pixelSize: Theme.fontItemName
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        onAccepted: controls.strip.applyClicked()
    }
    ToolButton {
        objectName: "Apply"
        Accessible.name: qsTr("Rename %1").arg(controls.strip.rowName)
        icon.source: "qrc:/UiIcons/check.svg"
        icon.color: Theme.primary
        implicitWidth: 44
        implicitHeight: Theme.touchTarget
        onClicked: controls.strip.applyClicked()
    }
    ToolButton {
        objectName: "Discard"
        Accessible.name: qsTr("Keep the name of %1").arg(controls.strip.rowName)
        icon.source: "qrc:/UiIcons/close.svg"
        icon.color: Theme.textMuted
        implicitWidth: 44
        implicitHeight: Theme.touchTarget
        onClicked: controls.strip.discardClicked()
    }
    Button {
        objectName: "CleanEntity"
        text: qsTr("Clear")
        Accessible.name: qsTr("Clear %1").arg(controls.strip.rowName)
        flat: true
        implicitHeight: Theme.touchTarget
        onClicked: controls.strip.cleanClicked()
    }
}
