import QtQuick

// Gives the keyboard to a panel while it shows, so that Tab starts inside it
// and its Escape handler hears Escape, and gives it back to the item that had
// it before (the button that opened the panel) once the panel hides.
QtObject {
    id: focusKeeper
    required property Item target
    property Item previous: null

    readonly property Connections watcher: Connections {
        target: focusKeeper.target
        function onVisibleChanged() {
            const window = focusKeeper.target.Window.window
            if (focusKeeper.target.visible) {
                focusKeeper.previous = window ? window.activeFocusItem : null
                focusKeeper.target.forceActiveFocus()
            } else if (focusKeeper.previous && focusKeeper.previous.visible) {
                focusKeeper.previous.forceActiveFocus()
            }
        }
    }
}
