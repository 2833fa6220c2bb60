import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The kind chooser over the whole window: the chosen kinds in order on top,
// every kind below to add from, and the confirming button at the foot.
ItemTypeSelectPanel {
    id: chooser
    objectName: "ItemTypeSelectPanel"
    visible: false
    Keys.onEscapePressed: chooser.ClosePanel_BTN()
    PanelFocus { target: chooser }
    AccessibleModal { target: chooser }
    Accessible.role: Accessible.Dialog
    Accessible.name: chooser.settingsMode ? qsTr("Default items") : qsTr("Build a new sheet")

    allContent: allGrid
    selectedContent: selectedColumn
    selectedScrolview: selectedScroll
    saveButtonText: confirmText
    selectibleSlot_O: Component {
        // Two to a line, as the grid below places them.
        SelectableItemTypeSlotView {
            width: parent ? (parent.width - Theme.spacingSmall) / 2 : 0
        }
    }
    selectedSlot_O: Component {
        SelectedItemTypeSlotView {
            width: parent ? parent.width : 0
        }
    }

    // Takes every touch the chooser's own controls do not.
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ToolBar {
        id: header
        width: parent.width
        height: Theme.headerHeight
        background: Rectangle { color: Theme.primary }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingXSmall
            anchors.rightMargin: Theme.spacingXSmall
            spacing: 0
            ToolButton {
                objectName: "ClosePanel_BTN"
                Accessible.name: qsTr("Close without saving")
                icon.source: "qrc:/UiIcons/close.svg"
                icon.color: Theme.textOnPrimary
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                onClicked: chooser.ClosePanel_BTN()
            }
            Label {
                textFormat: Text.PlainText
                text: chooser.settingsMode ? qsTr("Default items") : qsTr("Build a new sheet")
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingXSmall
            }
            ToolButton {
                objectName: "Clean_BTN"
                text: qsTr("Reset")
                Accessible.name: qsTr("Back to the default items")
                icon.source: "qrc:/UiIcons/cycle.svg"
                icon.color: Theme.textOnPrimary
                Material.foreground: Theme.textOnPrimary
                font.pixelSize: Theme.fontCaption
                implicitHeight: Theme.touchTarget
                onClicked: chooser.Clean_BTN()
            }
        }
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.topMargin: Theme.spacingMedium
        anchors.bottomMargin: Theme.spacingMedium
        spacing: Theme.spacingSmall

        Label {
            textFormat: Text.PlainText
            text: chooser.settingsMode
                  ? qsTr("Every new cost sheet starts with these items, in this order.")
                  : qsTr("The new sheet gets one row for each item, in this order.")
            font.pixelSize: Theme.fontCaption
            color: Theme.textMuted
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingXSmall
            Label {
                textFormat: Text.PlainText
                text: qsTr("On the list")
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                color: Theme.textMuted
                Layout.fillWidth: true
            }
            Label {
                objectName: "SelectedCount"
                textFormat: Text.PlainText
                text: qsTr("%1 of %2").arg(chooser.selectedCount).arg(chooser.limit)
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
                color: chooser.selectedCount >= chooser.limit ? Theme.error : Theme.textMuted
            }
        }
        Flickable {
            id: selectedScroll
            objectName: "selectedScrolview"
            contentHeight: selectedColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the list") }
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 112

            Column {
                id: selectedColumn
                objectName: "selectedContent"
                Accessible.role: Accessible.List
                Accessible.name: qsTr("On the list")
                width: selectedScroll.width
            }
            Label {
                textFormat: Text.PlainText
                visible: chooser.selectedCount === 0
                anchors.centerIn: parent
                width: parent.width
                text: qsTr("Nothing on the list yet. Tap an item below to add it.")
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
        Rectangle {
            color: Theme.divider
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
        Label {
            textFormat: Text.PlainText
            text: chooser.selectedCount >= chooser.limit ? qsTr("The list is full: remove an item to add another.")
                                                         : qsTr("Tap an item to add it")
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Bold
            color: chooser.selectedCount >= chooser.limit ? Theme.error : Theme.textMuted
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Flickable {
            id: allScroll
            contentHeight: allGrid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the items to add") }
            Layout.fillWidth: true
            // On a short screen the kinds scroll, so that the list keeps room.
            Layout.preferredHeight: Math.min(allGrid.height, chooser.height * 0.46)
            Layout.maximumHeight: allGrid.height

            Grid {
                id: allGrid
                objectName: "allContent"
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Items to add")
                width: allScroll.width
                columns: 2
                columnSpacing: Theme.spacingSmall
                rowSpacing: Theme.spacingSmall
            }
        }
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.touchTarget + 2 * Theme.spacingMedium
        color: Theme.surface
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.divider
        }
        Button {
            id: confirm
            objectName: "Save_BTN"
            anchors.fill: parent
            anchors.margins: Theme.spacingMedium
            Accessible.name: confirmText.text
            onClicked: chooser.Save_BTN()
            // Declared here rather than inline, so the label can carry an id.
            contentItem: confirmText
            Label {
                id: confirmText
                objectName: "SaveButtonText"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                color: Theme.textOnPrimary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: Theme.radiusSmall
                color: confirm.down ? Theme.primaryDark : Theme.primary
            }
        }
    }
}
