import QtQuick
import Candle.Platform

// Scrolls the scrolling view that holds a row so that the row shows whole,
// its top first. The columns in between lay out first, so that the row's
// place and the view's content height are current.
QtObject {
    id: reveal
    required property Item row

    function run() {
        let view = null
        for (let p = reveal.row.parent; p && !view; p = p.parent) {
            const column = p as Column
            if (column)
                column.forceLayout()
            view = p as Flickable
        }
        if (!view)
            return
        const top = reveal.row.mapToItem(view.contentItem, 0, 0).y
        const bottom = top + reveal.row.height
        const gap = Theme.spacingSmall
        if (bottom > view.contentY + view.height)
            view.contentY = Math.min(bottom - view.height + Theme.spacingMedium, top - gap,
                                     view.contentHeight - view.height)
        if (top < view.contentY)
            view.contentY = Math.max(0, top - gap)
    }
}
