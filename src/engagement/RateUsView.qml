import QtQuick
import Candle.Engagement

RateUsPanel {
    id: panel
    objectName: "RateUsPanel"
    visible: false

    PopupCard {
        onCloseRequested: panel.ClosePanel()
    }
}
