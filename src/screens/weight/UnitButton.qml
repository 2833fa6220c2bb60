import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// A weight unit that steps to the next unit when tapped. The label inside
// carries the unit's abbreviation and is written by the component's code.
Button {
    id: control
    property alias unitLabel: unit
    property alias unitName: unit.objectName

    implicitWidth: Math.max(84, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touchTarget + 4
    leftPadding: 14
    rightPadding: 12

    background: Rectangle {
        radius: 12
        color: control.down ? Qt.darker(Theme.surfaceWarm, 1.08) : Theme.surfaceWarm
        border.color: Theme.accent
        border.width: 1
    }
    Accessible.name: qsTr("Unit %1, tap for the next unit").arg(unit.text)

    contentItem: RowLayout {
        spacing: 6
        Label {
            id: unit
            font.pixelSize: 19
            font.weight: Font.DemiBold
            font.capitalization: Font.MixedCase
            color: Theme.primaryDark
            Layout.alignment: Qt.AlignVCenter
        }
        Image {
            source: "qrc:/UiIcons/cycle.svg"
            sourceSize: Qt.size(18, 18)
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.alignment: Qt.AlignVCenter
            opacity: 0.8
        }
    }
}
