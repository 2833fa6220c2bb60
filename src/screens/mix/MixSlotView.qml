import QtQuick
import Candle.Platform
import Candle.Screens

// One ingredient of a blend, laid out as a cost row: the name, its share and
// its weight in the batch on the face; price paid, amount bought, moving and
// deleting in the fold-out; renaming and clearing behind the ⋮ button.
MixSlot {
    id: row
    objectName: "MixSlot"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    // The folded height; the component grows and shrinks it by the info panel.
    rowHeight: 96
    height: row.rowHeight

    // The face is made when the row is first bound, before the item is
    // written into it (MixSlotFace.qml): rows waiting in the pool do
    // without it.
    onInUseChanged: if (row.inUse && face.status === Loader.Null)
                        face.setSource(Qt.resolvedUrl("MixSlotFace.qml"), { row: row })
    Loader {
        id: face
        anchors.fill: parent
        anchors.bottomMargin: Theme.spacingSmall
    }
}
