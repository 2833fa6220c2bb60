import QtQuick
import Candle.Platform

// A row's configuration strip over its face: a new name, and apply, discard
// and clear the item. A pooled row may never be configured, so the controls
// are made when the strip first shows and kept from then on.
Rectangle {
    id: root
    // The name input, once the strip has shown.
    property Item nameInput: null
    // The row's name, in the controls' names.
    property string rowName
    objectName: "ConfigPanel_O"
    signal applyClicked()
    signal discardClicked()
    signal cleanClicked()

    // The name field takes the keyboard as the strip opens; Escape closes
    // the strip alone, keeping the old name.
    PanelFocus { target: root }
    Keys.onEscapePressed: root.discardClicked()

    height: 80
    radius: Theme.radius
    color: Theme.surfaceWarm
    visible: false
    onVisibleChanged: if (visible && controls.status === Loader.Null)
                          controls.setSource(Qt.resolvedUrl("CostRowConfigControls.qml"), { strip: root })

    // Taps on the strip stay on the strip.
    MouseArea { anchors.fill: parent }
    Loader {
        id: controls
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingMedium
        anchors.rightMargin: Theme.spacingXSmall
    }
}
