import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 412
    height: 915
    visible: true

    TextField {
        anchors.centerIn: parent
        width: parent.width - 32
        placeholderText: "0"
    }
}
