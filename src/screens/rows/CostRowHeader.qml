import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// The folded face of a list row (cost items, blend ingredients): the kind's
// icon, the item's name and kind, its value, and the buttons that open the
// configuration and fold the row. Items declared inside form the line under
// the value; items given as nameLine form the line under the name, after the
// kind.
Item {
    id: root
    property alias icon: iconImage
    property alias iconSource: iconImage.source
    property alias nameLabel: name
    property alias valueLabel: value
    property alias valueName: value.objectName
    property alias currencyLabel: currency
    property bool currencyShown: true
    property string kindName
    // What a screen reader calls the row, in its controls' names.
    property string rowName
    property bool unfolded: false
    default property alias valueLine: unitLine.data
    property alias nameLine: nameLineRow.data
    signal foldClicked()
    signal configClicked()

    height: 80

    FontMetrics {
        id: kindMetrics
        font.pixelSize: Theme.fontSmall
    }
    function widestWord(text: string): real {
        return Math.ceil(Math.max(0, ...text.split(" ").map(word => kindMetrics.advanceWidth(word))))
    }

    // The whole face is the fold control; the chevron only shows its state.
    AbstractButton {
        objectName: "ShowInfoPanel"
        anchors.fill: parent
        hoverEnabled: false
        Accessible.name: root.unfolded ? qsTr("Fold the inputs of %1 in").arg(root.rowName)
                                       : qsTr("Show the inputs of %1").arg(root.rowName)
        AccessibleState.expandable: true
        AccessibleState.expanded: root.unfolded
        onClicked: root.foldClicked()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingMedium
        anchors.rightMargin: Theme.spacingMedium
        spacing: Theme.spacingRow

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: width / 2
            color: Theme.surfaceWarm
            Image {
                id: iconImage
                objectName: "LabelImage"
                anchors.centerIn: parent
                sourceSize.width: 30
                sourceSize.height: 30
                width: 30
                height: 30
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            // The kind's name may wrap between its words but never loses one;
            // a long value shrinks instead.
            Layout.minimumWidth: kind.visible ? root.widestWord(root.kindName) : 0
            Text {
                id: name
                objectName: "LabelNameText"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontItemName
                font.weight: Font.DemiBold
                // An unnamed item shows "--"; the kind below says what it is.
                color: text === "--" ? Theme.textMuted : Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RowLayout {
                id: nameLineRow
                spacing: Theme.spacingXSmall
                Layout.fillWidth: true
                Text {
                    id: kind
                    textFormat: Text.PlainText
                    visible: root.kindName !== ""
                    text: root.kindName
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.alignment: Qt.AlignVCenter
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: true
                spacing: Theme.spacingSymbol
                Text {
                    id: value
                    objectName: "LabelValueText"
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontItemValue
                    font.weight: Font.Bold
                    // Always a number alone (digits, separators, a sign, an
                    // exponent, a dash): it looks the same without the shaper.
                    font.preferShaping: false
                    // Shrinking to fit lays the text out more than once; it is on
                    // only while the row gives the value less than its width at
                    // the full size (its implicit width in either mode). The
                    // layout hands out whole pixels, so the width is rounded up.
                    fontSizeMode: Math.ceil(implicitWidth) <= width ? Text.FixedSize : Text.HorizontalFit
                    minimumPixelSize: Theme.fontFitCrowded
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignRight
                    color: Theme.primaryDark
                    // As wide as its text, narrower (and smaller) when the row is short of room.
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    Layout.alignment: Qt.AlignBaseline
                }
                Text {
                    id: currency
                    objectName: "LabelCostValuteText"
                    textFormat: Text.PlainText
                    visible: root.currencyShown
                    font.pixelSize: Theme.fontItemValue
                    font.weight: Font.Bold
                    color: Theme.primaryDark
                    Layout.alignment: Qt.AlignBaseline
                }
            }
            Row {
                id: unitLine
                Layout.alignment: Qt.AlignRight
                spacing: Theme.spacingXSmall
            }
        }
        ToolButton {
            objectName: "ShowConfigPanel"
            Accessible.name: qsTr("Rename or clear %1").arg(root.rowName)
            icon.source: "qrc:/UiIcons/more.svg"
            icon.color: Theme.textMuted
            implicitWidth: 44
            implicitHeight: Theme.touchTarget
            Layout.rightMargin: -Theme.spacingIcon
            onClicked: root.configClicked()
        }
        Image {
            source: root.unfolded ? "qrc:/UiIcons/arrow_up.svg" : "qrc:/UiIcons/arrow_down.svg"
            sourceSize.width: 22
            sourceSize.height: 22
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            opacity: 0.75
        }
    }
}
