import QtQuick
import Candle.Platform
import Candle.Screens

// A row for pieces (jars, wicks, ...), labour or an additional cost; its two
// input groups take the layout of the row's form.
CostQuantitySlot {
    id: row
    objectName: "CostQuantitySlot"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    // The folded height; the component grows and shrinks it by the info panel.
    rowHeight: 88
    height: row.rowHeight

    // The face is made when the row is first bound, before the item is
    // written into it (CostQuantitySlotFace.qml): rows waiting in the pool do
    // without it.
    onInUseChanged: if (row.inUse && face.status === Loader.Null)
                        face.setSource(Qt.resolvedUrl("CostQuantitySlotFace.qml"), { row: row })
    Loader {
        id: face
        anchors.fill: parent
        anchors.bottomMargin: Theme.spacingSmall
    }
}
