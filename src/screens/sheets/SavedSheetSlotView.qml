import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// One saved sheet of the list: tapped, it opens; rename and delete beside it.
Rectangle {
    id: entry
    objectName: "SavedSheetSlot"
    required property int index
    required property string name
    required property string details
    signal openClicked(int index)
    signal renameClicked(int index)
    signal deleteClicked(int index)

    implicitHeight: Math.max(Theme.touchTarget + Theme.spacingSmall, row.implicitHeight)
    radius: Theme.radiusSmall
    color: open.down ? Theme.surfaceWarmPressed : Theme.surfaceWarm

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
        ItemDelegate {
            id: open
            objectName: "Open"
            Accessible.name: qsTr("Open %1").arg(entry.name)
            // A delegate takes no focus by default; this one is on the Tab ring like every row.
            focusPolicy: Qt.StrongFocus
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftPadding: Theme.padding
            topPadding: Theme.spacingSmall
            bottomPadding: Theme.spacingSmall
            background: null
            onClicked: entry.openClicked(entry.index)
            contentItem: ColumnLayout {
                spacing: Theme.spacingTiny
                Label {
                    objectName: "SheetName"
                    textFormat: Text.PlainText
                    text: entry.name
                    font.pixelSize: Theme.fontItemName
                    font.weight: Font.Bold
                    color: Theme.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "SheetDetails"
                    textFormat: Text.PlainText
                    text: entry.details
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
        ToolButton {
            objectName: "StartRename"
            Accessible.name: qsTr("Rename %1").arg(entry.name)
            icon.source: "qrc:/UiIcons/edit.svg"
            icon.color: Theme.primary
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: entry.renameClicked(entry.index)
        }
        ToolButton {
            objectName: "AskDelete"
            Accessible.name: qsTr("Delete %1").arg(entry.name)
            icon.source: "qrc:/UiIcons/delete.svg"
            icon.color: Theme.error
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            onClicked: entry.deleteClicked(entry.index)
        }
    }
}
