import QtQuick

// Says `swapped` in the turn of the event loop after the window swaps a frame,
// while `waiting`. Queued, so that the swap's other listeners, and the event
// loop, are not held up by what the signal starts.
Item {
    id: waiter
    property bool waiting: false
    signal swapped()

    Timer {
        id: queued
        interval: 0
        onTriggered: waiter.swapped()
    }
    Connections {
        target: waiter.Window.window
        enabled: waiter.waiting
        function onFrameSwapped() { queued.start() }
    }
}
