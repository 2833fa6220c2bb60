import QtQuick
import Candle.Platform

// Holds one hidden screen. In the running app the screen is created after the
// first frame, so the menu shows without waiting for every screen; in tests it
// is created with the scene.
Loader {
    id: loader
    required property string view
    // The screen, once its components are awake.
    property Item ready: null
    // A screen's request to go back to the menu.
    signal menuRequested()

    anchors.fill: parent
    asynchronous: SceneHost.deferred
    Component.onCompleted: source = "qrc:/qt/qml/Candle/" + view
    onLoaded: {
        SceneHost.adopt(item)
        ready = item
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onMenuRequested() { loader.menuRequested() }
    }
}
