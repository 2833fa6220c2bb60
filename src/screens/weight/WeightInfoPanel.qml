import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// What the wax and oil calculator's inputs mean, for a candle maker.
Item {
    id: root
    signal closeClicked()
    Keys.onEscapePressed: root.closeClicked()
    PanelFocus { target: root }
    AccessibleModal { target: root }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("How the calculator works")

    function decimal(value) {
        return Number(value).toLocaleString(Qt.locale(), "f", 2)
    }

    component Paragraph: Label {
        font.pixelSize: Theme.fontBody
        lineHeight: 1.15
        color: Theme.text
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        Layout.fillWidth: true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: root.closeClicked()
            Accessible.name: qsTr("Close the explanation")
            Accessible.role: Accessible.Button
            Accessible.onPressAction: root.closeClicked()
        }
    }
    Rectangle {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        // Below the screen header, clear of its buttons.
        anchors.topMargin: Theme.headerHeight + Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 440)
        height: Math.min(parent.height - anchors.topMargin - Theme.margin, column.implicitHeight + 2 * Theme.margin)
        radius: Theme.radius
        color: Theme.surface

        // Taps on the card stay on the card.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacingSmall

            RowLayout {
                Layout.fillWidth: true
                Image {
                    source: "qrc:/UiIcons/info.svg"
                    sourceSize.width: 26
                    sourceSize.height: 26
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("How the calculator works")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                ToolButton {
                    objectName: "HideInfoPanel"
                    Accessible.name: qsTr("Close")
                    icon.source: "qrc:/UiIcons/close.svg"
                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget
                    onClicked: root.closeClicked()
                }
            }
            Flickable {
                clip: true
                contentHeight: paragraphs.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                implicitHeight: paragraphs.implicitHeight
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: paragraphs
                    width: parent.width
                    spacing: Theme.spacingMedium
                    Paragraph {
                        text: qsTr("<b>Net weight</b> is what one finished candle holds: wax and fragrance oil together, without the jar or wick. Tap its unit to switch between g, kg, oz and lb; the number you typed is then read in the new unit.")
                    }
                    Paragraph {
                        text: qsTr("<b>Fragrance load</b> is the fragrance oil as a percentage of the <b>wax</b> weight, not of the whole candle. A 200&nbsp;g candle at 10&nbsp;% holds %1&nbsp;g wax and %2&nbsp;g oil, because %2&nbsp;g is 10&nbsp;% of %1&nbsp;g. Loads up to 99&nbsp;% are accepted.")
                            .arg(root.decimal(181.82)).arg(root.decimal(18.18))
                    }
                    Paragraph {
                        text: qsTr("<b>Number of candles</b> is how many candles you pour in this batch. Total wax and total fragrance oil are for the whole batch.")
                    }
                    Paragraph {
                        text: qsTr("Tap the unit beside a result to see it in another unit. Your numbers stay as they are while the app is open.")
                    }
                }
            }
        }
    }
}
