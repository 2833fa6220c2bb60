import QtQuick
import Candle.Platform

// Holds an overlay of a screen that shows only when asked for (a sheet, a
// dialog). It is made once `wanted` first turns true (the screen shows): in
// the running app over the idle time of the frames that follow, in tests at
// once. `make()` finishes it at once, for whatever is about to show it. Once
// made it is woken and kept.
Loader {
    id: loader
    property bool wanted: false
    // In the running app only `make()` makes it, not the idle frames: for
    // small overlays seldom opened, whose making would otherwise take time
    // from the frames of whatever is opened next.
    property bool madeOnUse: false

    function make() {
        asynchronous = false
        active = true
    }

    active: false
    asynchronous: SceneHost.deferred
    onWantedChanged: if (wanted && !(madeOnUse && SceneHost.deferred)) active = true
    onLoaded: SceneHost.adopt(item)
}
