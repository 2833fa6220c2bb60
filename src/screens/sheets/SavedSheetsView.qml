pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The saved-sheets dialog of one screen: the save page, the list of saved
// sheets, a rename page and the confirmation before a deletion.
SavedSheetsPanel {
    id: dialog
    objectName: "SavedSheetsPanel"
    visible: false
    // A rename or a question goes back to the list; the list and the save page close.
    Keys.onEscapePressed: dialog.mode === SavedSheetsPanel.Save || dialog.listing ? dialog.Close() : dialog.Back()
    PanelFocus { id: keyboard; target: dialog }
    // A rename or a save step shows its field: it takes the keyboard.
    onModeChanged: if (dialog.visible) keyboard.focusFirstField()
    Accessible.role: Accessible.Dialog
    Accessible.name: dialog.screen === SavedSheetsPanel.Blend ? qsTr("Saved blends") : qsTr("Saved sheets")
    sheetNameText: nameField
    sheetMessageText: message

    readonly property bool naming: mode === SavedSheetsPanel.Save || mode === SavedSheetsPanel.Rename
    readonly property bool listing: mode === SavedSheetsPanel.List
    readonly property bool confirming: mode === SavedSheetsPanel.ConfirmDelete

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimLight
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.Close()
            Accessible.name: qsTr("Close the dialog")
            Accessible.role: Accessible.Button
            Accessible.onPressAction: dialog.Close()
        }
    }
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 440)
        height: Math.min(column.implicitHeight + 2 * Theme.paddingDialog, parent.height - 2 * Theme.margin)
        radius: Theme.radius
        color: Theme.surface

        MouseArea { anchors.fill: parent }
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.paddingDialog
            spacing: Theme.padding
            Label {
                objectName: "SheetsTitle"
                textFormat: Text.PlainText
                text: dialog.mode === SavedSheetsPanel.Save ? qsTr("Save sheet")
                    : dialog.mode === SavedSheetsPanel.Rename ? qsTr("Rename sheet")
                    : dialog.confirming ? qsTr("Delete sheet?")
                    : dialog.screen === SavedSheetsPanel.Blend ? qsTr("Saved blends") : qsTr("Saved sheets")
                font.pixelSize: Theme.fontDialogTitle
                font.weight: Font.Bold
                color: Theme.text
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                objectName: "SheetsCaption"
                textFormat: Text.PlainText
                text: dialog.mode === SavedSheetsPanel.Save && dialog.updating
                    ? qsTr("Save puts what is on the screen into this saved sheet; Save as new keeps that one as it was.")
                    : dialog.mode === SavedSheetsPanel.Save ? qsTr("Everything on the screen is kept under this name.")
                    : dialog.mode === SavedSheetsPanel.Rename ? qsTr("A new name for “%1”.").arg(dialog.chosenName)
                    : dialog.confirming ? qsTr("“%1” will be deleted. This cannot be undone.").arg(dialog.chosenName)
                    : dialog.screen === SavedSheetsPanel.Blend ? qsTr("Open one to replace the blend on the screen.")
                    : qsTr("Open one to replace the sheet on the screen.")
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            TextField {
                id: nameField
                objectName: "SheetNameText"
                Accessible.name: qsTr("Sheet name")
                placeholderText: qsTr("Name")
                visible: dialog.naming
                onTextEdited: if (text !== dialog.cutName(text)) text = dialog.cutName(text)
                font.pixelSize: Theme.fontItemName
                selectByMouse: true
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                onAccepted: dialog.mode === SavedSheetsPanel.Save ? dialog.Save() : dialog.Rename()
            }
            Label {
                objectName: "NoSavedSheets"
                textFormat: Text.PlainText
                visible: dialog.listing && entries.count === 0 && !dialog.messageShown
                text: qsTr("Nothing saved yet. “Save sheet” in the menu keeps the sheet on the screen.")
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Flickable {
                id: scroller
                visible: dialog.listing && entries.count > 0
                clip: true
                contentHeight: sheetList.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: sheetList.implicitHeight
                ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the saved sheets") }
                Column {
                    id: sheetList
                    objectName: "SheetList"
                    width: scroller.width
                    spacing: Theme.spacingSmall
                    // Hidden so that the k-th visible child of the list is its k-th sheet.
                    Repeater {
                        id: entries
                        visible: false
                        model: dialog.sheets
                        delegate: SavedSheetSlotView {
                            width: sheetList.width
                            onOpenClicked: index => dialog.Open(index)
                            onRenameClicked: index => dialog.StartRename(index)
                            onDeleteClicked: index => dialog.AskDelete(index)
                        }
                    }
                }
            }
            Label {
                id: message
                objectName: "SheetMessageText"
                textFormat: Text.PlainText
                visible: dialog.messageShown
                color: Theme.error
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            // Right to left, so that the main button sits at the right edge
            // and the others wrap to a second line where a language needs it.
            Flow {
                spacing: Theme.spacingSmall
                layoutDirection: Qt.RightToLeft
                Layout.fillWidth: true
                Button {
                    id: deleteButton
                    objectName: "Delete"
                    visible: dialog.confirming
                    text: qsTr("Delete")
                    Accessible.name: text
                    implicitHeight: Theme.touchTarget
                    contentItem: Label {
                        text: deleteButton.text
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                        font.capitalization: Font.AllUppercase
                        color: Theme.textOnPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: deleteButton.down ? Qt.darker(Theme.error, 1.15) : Theme.error
                    }
                    onClicked: dialog.Delete()
                }
                CostPrimaryButton {
                    objectName: "Rename"
                    visible: dialog.mode === SavedSheetsPanel.Rename
                    text: qsTr("Save")
                    Accessible.name: qsTr("Save the new name")
                    onClicked: dialog.Rename()
                }
                CostPrimaryButton {
                    objectName: "Save"
                    visible: dialog.mode === SavedSheetsPanel.Save
                    text: qsTr("Save")
                    onClicked: dialog.Save()
                }
                Button {
                    objectName: "SaveAsNew"
                    visible: dialog.mode === SavedSheetsPanel.Save && dialog.updating
                    text: qsTr("Save as new")
                    Accessible.name: text
                    flat: true
                    implicitHeight: Theme.touchTarget
                    onClicked: dialog.SaveAsNew()
                }
                Button {
                    objectName: "Back"
                    visible: dialog.confirming || dialog.mode === SavedSheetsPanel.Rename
                    text: qsTr("Cancel")
                    Accessible.name: text
                    flat: true
                    implicitHeight: Theme.touchTarget
                    onClicked: dialog.Back()
                }
                Button {
                    objectName: "Close"
                    visible: !dialog.confirming && dialog.mode !== SavedSheetsPanel.Rename
                    text: dialog.listing ? qsTr("Close") : qsTr("Cancel")
                    Accessible.name: text
                    flat: true
                    implicitHeight: Theme.touchTarget
                    onClicked: dialog.Close()
                }
            }
        }
    }
}
