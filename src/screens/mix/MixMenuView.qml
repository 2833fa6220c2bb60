import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The blend screen's menu, dropped from the header; a tap outside closes it.
Item {
    id: menu
    // The screen it belongs to, given by the loader that makes it.
    property MixIngredientsPanel calculator
    visible: false
    Keys.onEscapePressed: menu.calculator.ShowMenu()
    PanelFocus { target: menu }
    AccessibleModal { target: menu }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Blend menu")

    MouseArea {
        anchors.fill: parent
        onClicked: menu.calculator.ShowMenu()
        Accessible.name: qsTr("Close the menu")
        Accessible.role: Accessible.Button
        Accessible.onPressAction: menu.calculator.ShowMenu()
    }
    Rectangle {
        x: parent.width - width - Theme.spacingSmall
        y: Theme.headerHeight + Theme.spacingXSmall
        width: Math.min(parent.width - 2 * Theme.spacingSmall, 280)
        height: entries.implicitHeight + 2 * Theme.spacingSmall
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.divider

        ColumnLayout {
            id: entries
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Blend menu entries")
            y: Theme.spacingSmall
            width: parent.width
            spacing: 0
            DropMenuEntry {
                objectName: "NewFactsheet"
                text: qsTr("New blend")
                iconName: "new_sheet"
                onClicked: menu.calculator.NewFactsheet()
            }
            DropMenuEntry {
                objectName: "ShowSaveSheet"
                text: qsTr("Save sheet")
                iconName: "check"
                onClicked: menu.calculator.ShowSaveSheet()
            }
            DropMenuEntry {
                objectName: "ShowSavedSheets"
                text: qsTr("Open saved sheet")
                iconName: "recipe"
                onClicked: menu.calculator.ShowSavedSheets()
            }
        }
    }
}
