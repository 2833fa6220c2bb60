import QtQuick
import Candle.Platform

// Holds one hidden screen. In the running app the screen is made in the
// background once the window has shown its first frame, so the menu shows
// without waiting for any screen; in tests it is created with the scene, so
// that a manual clock sees the same scene every time.
Loader {
    id: loader
    required property string view
    // The screen, once its components are awake.
    property Item ready: null
    // A screen's request to go back to the menu.
    signal menuRequested()

    function load() {
        source = "qrc:/qt/qml/Candle/" + view
    }

    anchors.fill: parent
    asynchronous: SceneHost.deferred
    Component.onCompleted: if (!SceneHost.deferred) load()
    onLoaded: {
        SceneHost.adopt(item)
        ready = item
    }

    AfterSwap {
        waiting: SceneHost.deferred && loader.source == ""
        onSwapped: loader.load()
    }
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onMenuRequested() { loader.menuRequested() }
    }
}
