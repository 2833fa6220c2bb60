import QtQuick
import Candle

// Holds one hidden screen. In the running app the screen is created after the
// first frame, so the menu shows without waiting for every screen; in tests it
// is created with the scene.
Loader {
    required property string view
    property var viewProperties: ({})
    // The screen, once its components are awake.
    property Item ready: null

    anchors.fill: parent
    asynchronous: SceneHost.deferred
    Component.onCompleted: setSource("qrc:/qt/qml/Candle/" + view, viewProperties)
    onLoaded: {
        SceneHost.adopt(item)
        ready = item
    }
}
