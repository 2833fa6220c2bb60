import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// One component's developer controls under its name, wrapping at narrow widths.
ColumnLayout {
    id: group
    required property string title
    default property alias controls: buttons.data

    spacing: Theme.spacingXSmall

    Label {
        textFormat: Text.PlainText
        text: group.title
        color: Theme.consoleHeading
        font.pixelSize: Theme.fontNote
        font.weight: Font.Bold
    }
    Flow {
        id: buttons
        Layout.fillWidth: true
        spacing: Theme.spacingSmall
    }
}
