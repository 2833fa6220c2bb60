import QtQuick
import Candle.Engagement

SupprotUsPanel {
    id: panel
    objectName: "SupprotUsPanel"
    visible: false

    PopupCard {
        onCloseRequested: panel.ClosePanel()
    }
}
