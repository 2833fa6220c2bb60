pragma Singleton
import QtQuick

// The app's warm candle palette and sizes, in one place.
QtObject {
    readonly property color primary: "#B8691F"
    readonly property color primaryDark: "#8A4B14"
    readonly property color accent: "#E3A446"
    readonly property color background: "#FFF8EE"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceWarm: "#FBEBD3"
    readonly property color text: "#3E2A1E"
    readonly property color textMuted: "#7A6455"
    readonly property color error: "#B3261E"
    readonly property color divider: "#EADBC6"

    readonly property int touchTarget: 48
    readonly property int margin: 16
    readonly property int radius: 14
}
