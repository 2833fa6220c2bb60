import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The folded face of a cost row: the kind's icon, the item's name and kind,
// its value per unit, and the buttons that open the configuration and fold
// the row. Items declared inside form the line under the value.
Item {
    id: root
    property alias icon: iconImage
    property alias nameLabel: name
    property alias valueLabel: value
    property alias currencyLabel: currency
    property string kindName
    property bool unfolded: false
    default property alias valueLine: unitLine.data
    signal foldClicked()
    signal configClicked()

    height: 80

    // The whole face is the fold control; the chevron only shows its state.
    AbstractButton {
        objectName: "ShowInfoPanel"
        anchors.fill: parent
        Accessible.name: root.unfolded ? qsTr("Fold the inputs in") : qsTr("Show the inputs")
        onClicked: root.foldClicked()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 22
            color: Theme.surfaceWarm
            Image {
                id: iconImage
                objectName: "LabelImage"
                anchors.centerIn: parent
                sourceSize: Qt.size(30, 30)
                width: 30
                height: 30
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Label {
                id: name
                objectName: "LabelNameText"
                font.pixelSize: 17
                font.weight: Font.DemiBold
                // An unnamed item shows "--"; the kind below says what it is.
                color: text === "--" ? Theme.textMuted : Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                text: root.kindName
                font.pixelSize: 13
                color: Theme.textMuted
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.alignment: Qt.AlignVCenter
            Row {
                Layout.alignment: Qt.AlignRight
                spacing: 3
                Label {
                    id: value
                    objectName: "LabelValueText"
                    font.pixelSize: 19
                    font.weight: Font.Bold
                    color: Theme.primaryDark
                }
                Label {
                    id: currency
                    objectName: "LabelCostValuteText"
                    font.pixelSize: 19
                    font.weight: Font.Bold
                    color: Theme.primaryDark
                }
            }
            Row {
                id: unitLine
                Layout.alignment: Qt.AlignRight
                spacing: 4
            }
        }
        ToolButton {
            objectName: "ShowConfigPanel"
            Accessible.name: qsTr("Rename or clear")
            icon.source: "qrc:/UiIcons/more.svg"
            icon.color: Theme.textMuted
            implicitWidth: 44
            implicitHeight: 48
            Layout.rightMargin: -6
            onClicked: root.configClicked()
        }
        Image {
            source: root.unfolded ? "qrc:/UiIcons/arrow_up.svg" : "qrc:/UiIcons/arrow_down.svg"
            sourceSize: Qt.size(22, 22)
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            opacity: 0.75
        }
    }
}
