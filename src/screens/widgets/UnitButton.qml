import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// A weight unit that steps to the next unit when tapped. The label inside
// carries the unit's abbreviation and is written by the component's code.
Button {
    id: control
    property alias unitLabel: unit
    property alias unitName: unit.objectName
    // What is measured in the unit ("Net weight"), in the button's name.
    property string subject

    implicitWidth: Math.max(84, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touchTarget + Theme.spacingXSmall
    leftPadding: Theme.padding
    rightPadding: Theme.spacingMedium

    background: Rectangle {
        radius: Theme.radiusButton
        color: control.down ? Theme.surfaceWarmPressed : Theme.surfaceWarm
        border.color: Theme.accent
        border.width: 1
    }
    Accessible.name: control.subject === "" ? qsTr("Unit %1, tap for the next unit").arg(unit.text)
                                            : qsTr("%1 in %2, tap for the next unit").arg(control.subject).arg(unit.text)

    // Declared here rather than inline, so the label can carry an id.
    contentItem: unitRow
    RowLayout {
        id: unitRow
        spacing: Theme.spacingIcon
        Label {
            id: unit
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontButton
            font.weight: Font.Bold
            font.capitalization: Font.MixedCase
            color: Theme.primaryDark
            Layout.alignment: Qt.AlignVCenter
        }
        Image {
            source: "qrc:/UiIcons/cycle.svg"
            sourceSize.width: 18
            sourceSize.height: 18
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.alignment: Qt.AlignVCenter
            opacity: 0.8
        }
    }
}
