import QtQuick
import QtQuick.Controls
import Candle.Platform

// The name of the saved sheet on screen, and a mark while the screen holds
// changes its saved copy lacks. Hidden for a sheet never saved.
Rectangle {
    id: line
    objectName: "SheetNameLine"
    property string name
    property bool unsaved
    visible: name !== "" || unsaved
    implicitHeight: visible ? flow.implicitHeight + 2 * Theme.spacingSmall : 0
    color: Theme.surfaceWarm
    Accessible.role: Accessible.StaticText
    Accessible.name: unsaved && name !== "" ? qsTr("%1, %2").arg(name).arg(mark.text) : unsaved ? mark.text : name

    Flow {
        id: flow
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.topMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall
        Label {
            objectName: "OpenSheetName"
            visible: line.name !== ""
            textFormat: Text.PlainText
            text: line.name
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            color: Theme.text
            wrapMode: Text.Wrap
            width: Math.min(implicitWidth, flow.width)
        }
        Label {
            id: mark
            objectName: "UnsavedMark"
            visible: line.unsaved
            textFormat: Text.PlainText
            text: line.name === "" ? qsTr("Not saved") : qsTr("Unsaved changes")
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
            color: Theme.primaryDark
            leftPadding: Theme.spacingSmall
            rightPadding: Theme.spacingSmall
            topPadding: Theme.spacingTiny
            bottomPadding: Theme.spacingTiny
            background: Rectangle {
                radius: height / 2
                color: Theme.surface
                border.color: Theme.accent
            }
        }
    }
}
