import QtQuick
import Candle.Platform
import Candle.Screens

// A wax or fragrance-oil row: price paid for an amount in a unit, the share
// of its kind, and the price per unit of weight on its face.
CostWeightSlot {
    id: row
    objectName: "CostWeightSlot"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    // The folded height; the component grows and shrinks it by the info panel.
    rowHeight: 88
    height: row.rowHeight

    // The face is made when the row is first bound, before the item is
    // written into it (CostWeightSlotFace.qml): rows waiting in the pool do
    // without it.
    onInUseChanged: if (row.inUse && face.status === Loader.Null)
                        face.setSource(Qt.resolvedUrl("CostWeightSlotFace.qml"), { row: row })
    Loader {
        id: face
        anchors.fill: parent
        anchors.bottomMargin: Theme.spacingSmall
    }
}
