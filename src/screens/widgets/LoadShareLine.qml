import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// Under a fragrance-load input: what the load is as a share of the whole
// candle, and a word when it is above what most waxes hold. Hidden while the
// input is empty or holds a load the calculators refuse. The input announces
// both lines as its description.
ColumnLayout {
    id: root
    // The load input, which shows the text and carries the description.
    required property TextField field
    readonly property string description: !note.shown ? ""
        : note.aboveCommon ? shareText.text + "\n" + hintText.text : shareText.text

    visible: note.shown
    spacing: Theme.spacingTiny

    LoadShareNote {
        id: note
        loadText: root.field.text
    }
    Binding {
        target: root.field.Accessible
        property: "description"
        value: root.description
    }

    Label {
        id: shareText
        objectName: "LoadShareText"
        textFormat: Text.PlainText
        text: qsTr("%1 % of the wax, %2 % of the candle").arg(note.ofWax).arg(note.ofCandle)
        font.pixelSize: Theme.fontSmall
        color: Theme.text
        wrapMode: Text.WordWrap
        Accessible.ignored: true
        Layout.fillWidth: true
    }
    Label {
        id: hintText
        objectName: "LoadHintText"
        visible: note.aboveCommon
        textFormat: Text.PlainText
        text: qsTr("More than most waxes hold (up to %1\u00a0%): check your wax's maximum load.").arg(note.commonMaximum)
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Normal
        color: Theme.primaryDark
        wrapMode: Text.WordWrap
        Accessible.ignored: true
        Layout.fillWidth: true
    }
}
