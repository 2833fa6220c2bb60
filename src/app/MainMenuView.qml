import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.App

// The home screen: the app's name, the four calculators and settings, and the
// featured-business card.
Rectangle {
    id: menuScreen
    required property MainMenuUI menu
    property alias meetMeSlot: meetMeSlot

    color: Theme.background

    component MenuEntry: ItemDelegate {
        id: entry
        property string caption
        property string detail
        property string iconName
        Accessible.name: caption
        // A delegate's press action does nothing by itself (Qt 6.4).
        Accessible.onPressAction: entry.clicked()
        // Delegates take no keyboard focus by default; these entries are the menu's buttons.
        focusPolicy: Qt.StrongFocus
        Layout.fillWidth: true
        implicitHeight: 92
        background: Rectangle {
            radius: Theme.radius
            color: entry.down ? Theme.surfaceWarm : Theme.surface
            border.color: Theme.divider
        }
        contentItem: RowLayout {
            spacing: Theme.spacingLarge
            Rectangle {
                radius: Theme.radiusTile
                color: Theme.surfaceWarm
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                Image {
                    anchors.centerIn: parent
                    source: "qrc:/UiIcons/" + entry.iconName + ".svg"
                    sourceSize.width: 34
                    sourceSize.height: 34
                }
            }
            ColumnLayout {
                spacing: Theme.spacingTiny
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: entry.caption
                    font.pixelSize: Theme.fontButton
                    font.weight: Font.Bold
                    color: Theme.text
                    Layout.fillWidth: true
                }
                Label {
                    textFormat: Text.PlainText
                    text: entry.detail
                    font.pixelSize: Theme.fontNote
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        // The column keeps to the window's width; a long title wraps instead.
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacingMedium

            RowLayout {
                spacing: Theme.spacingMedium
                Layout.topMargin: Theme.spacingMedium
                Layout.bottomMargin: Theme.spacingSmall
                Layout.fillWidth: true
                Image {
                    source: "qrc:/Logos/app_logo.svg"
                    sourceSize.width: 64
                    sourceSize.height: 64
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Label {
                        objectName: "TitleText"
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: qsTr("Candle Calculator")
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.Bold
                        color: Theme.text
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr("Plan, cost and blend your candles")
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                        font.pixelSize: Theme.fontCaption
                        color: Theme.textMuted
                    }
                }
            }

            Label {
                objectName: "storageNotice"
                visible: text !== ""
                text: menuScreen.menu.storageNotice
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Normal
                color: Theme.error
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            // The entries form the menu's list, for a screen reader too.
            ColumnLayout {
                spacing: Theme.spacingMedium
                Layout.fillWidth: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Menu")

                MenuEntry {
                    objectName: "ShowWeightCalsPanel"
                    // The keyboard starts on the first calculator.
                    focus: true
                    caption: qsTr("Wax & oil calculator")
                    detail: qsTr("How much wax and fragrance oil a batch needs")
                    iconName: "menu_weight"
                    onClicked: menuScreen.menu.ShowWeightCalsPanel()
                }
                MenuEntry {
                    objectName: "ShowCostCalsPanel"
                    caption: qsTr("Cost calculator")
                    detail: qsTr("What one finished candle costs")
                    iconName: "menu_cost"
                    onClicked: menuScreen.menu.ShowCostCalsPanel()
                }
                MenuEntry {
                    objectName: "ShowMixPanel"
                    caption: qsTr("Blend calculator")
                    detail: qsTr("The price of a blend of oils or waxes")
                    iconName: "menu_mix"
                    onClicked: menuScreen.menu.ShowMixPanel()
                }
                MenuEntry {
                    objectName: "ShowSettingsPanel"
                    caption: qsTr("Settings")
                    detail: qsTr("Units, currency, labor rate and default items")
                    iconName: "menu_settings"
                    onClicked: menuScreen.menu.ShowSettingsPanel()
                }
            }

            Item {
                id: meetMeSlot
                objectName: "MeetMeSlot"
                Layout.fillWidth: true
                Layout.preferredHeight: childrenRect.height
                Layout.topMargin: Theme.spacingSmall
            }
        }
    }
}
