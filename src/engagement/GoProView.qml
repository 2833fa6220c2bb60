import QtQuick
import Candle.Engagement

GoProPanel {
    id: panel
    objectName: "GoProPanel"
    visible: false

    PopupCard {
        onCloseRequested: panel.ClosePanel()
    }
}
