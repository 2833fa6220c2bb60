import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Engagement

// The about screen, over settings: the maker's pages, a rating, the maker's
// other app and the app's story.
AboutPanel {
    id: panel
    objectName: "AboutPanel"
    visible: false
    Keys.onEscapePressed: panel.SetPanel(false)
    PanelFocus { target: panel }
    AccessibleModal { target: panel }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("About")

    googlePlayStoreImage: "Logos/store_badge"
    appStoreImage: "Logos/store_badge"
    storeButtonImage: storeBadge
    legacyPanel: story

    component SectionTitle: Label {
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
        font.letterSpacing: 1
        font.capitalization: Font.AllUppercase
        color: Theme.primaryDark
        Layout.topMargin: Theme.spacingMedium
        Layout.leftMargin: Theme.spacingXSmall
    }
    component Group: Rectangle {
        default property alias rows: groupRows.data
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.divider
        Layout.fillWidth: true
        implicitHeight: groupRows.implicitHeight
        clip: true
        ColumnLayout {
            id: groupRows
            width: parent.width
            spacing: 0
        }
    }
    component Hairline: Rectangle {
        color: Theme.divider
        implicitHeight: 1
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin + Theme.touchTarget - Theme.spacingXSmall + Theme.spacingMedium
    }
    // A row that opens a page: its picture, title and detail, and a chevron.
    component LinkRow: ItemDelegate {
        id: row
        focusPolicy: Qt.StrongFocus
        property string title
        property string detail
        property url picture
        // The row folds a panel out below it: the chevron turns down.
        property bool expanded: false
        Accessible.name: title
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touchTarget + Theme.padding, rowContent.implicitHeight + 2 * Theme.spacingMedium)
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        background: Rectangle { color: row.down ? Theme.surfaceWarm : "transparent" }
        // Declared as a child rather than inline, so that it can carry an id.
        contentItem: rowContent
        RowLayout {
            id: rowContent
            spacing: Theme.spacingMedium
            Image {
                source: row.picture
                sourceSize.width: Theme.touchTarget - Theme.spacingXSmall
                sourceSize.height: Theme.touchTarget - Theme.spacingXSmall
                Layout.preferredWidth: Theme.touchTarget - Theme.spacingXSmall
                Layout.preferredHeight: Theme.touchTarget - Theme.spacingXSmall
            }
            ColumnLayout {
                spacing: Theme.spacingTiny
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: row.title
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Normal
                    color: Theme.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    textFormat: Text.PlainText
                    visible: text !== ""
                    text: row.detail
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
            Label {
                textFormat: Text.PlainText
                text: "\u203A"
                rotation: row.expanded ? 90 : 0
                font.pixelSize: Theme.fontDisplay
                color: Theme.textMuted
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        // Taps do not reach the settings screen below.
        MouseArea { anchors.fill: parent }
    }
    ScreenHeader {
        id: header
        title: qsTr("About")
        backButton.objectName: "SetPanel"
        backButton.Accessible.name: qsTr("Back to settings")
        onBackClicked: panel.SetPanel(false)
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacingSmall

            ColumnLayout {
                spacing: Theme.spacingXSmall
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacingSmall
                Image {
                    source: "qrc:/Logos/app_logo.svg"
                    sourceSize.width: 88
                    sourceSize.height: 88
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Candle Calculator")
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.Bold
                    color: Theme.text
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Made by Wickwright Apps for candle makers everywhere")
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }

            SectionTitle { text: qsTr("Follow us") }
            Group {
                LinkRow {
                    objectName: "OpenFacebookPage"
                    title: qsTr("Facebook")
                    detail: qsTr("News, tips and questions")
                    picture: "qrc:/Logos/social_facebook.svg"
                    onClicked: panel.OpenFacebookPage()
                }
                Hairline {}
                LinkRow {
                    objectName: "OpenInstagram"
                    title: qsTr("Instagram")
                    detail: qsTr("Candles our users make")
                    picture: "qrc:/Logos/social_instagram.svg"
                    onClicked: panel.OpenInstagram()
                }
                Hairline {}
                LinkRow {
                    objectName: "OpenWebsite"
                    title: qsTr("Website")
                    detail: qsTr("Guides and contact")
                    picture: "qrc:/Logos/social_web.svg"
                    onClicked: panel.OpenWebsite()
                }
            }

            SectionTitle { text: qsTr("Enjoying the app?") }
            Group {
                ColumnLayout {
                    spacing: Theme.spacingSmall
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr("A rating on our website helps other makers find us.")
                        font.pixelSize: Theme.fontNote
                        color: Theme.textMuted
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "OpenRate"
                        Accessible.name: qsTr("Rate us on our website")
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 180
                        implicitHeight: 60
                        padding: 0
                        background: Item {}
                        contentItem: storeBadge
                        Image {
                            id: storeBadge
                            objectName: "StoreButtonImage"
                            fillMode: Image.PreserveAspectFit
                            sourceSize.height: 60
                            // The badge's words are drawn over its picture, which
                            // has none, so that they are translated. Measures are
                            // the picture's own (150 × 50): the words start right
                            // of the big star and sit on the line at 27.
                            Label {
                                readonly property real unit: storeBadge.paintedHeight / 50
                                objectName: "RateUsText"
                                textFormat: Text.PlainText
                                text: qsTr("Rate us")
                                color: Theme.background
                                font.pixelSize: Math.round(19 * unit)
                                font.weight: Font.Bold
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.round(12 * unit)
                                x: (storeBadge.width - storeBadge.paintedWidth) / 2 + 52 * unit
                                y: (storeBadge.height - storeBadge.paintedHeight) / 2 + 27 * unit - baselineOffset
                                width: 92 * unit
                            }
                        }
                        onClicked: panel.OpenRate()
                    }
                }
            }

            SectionTitle { text: qsTr("More from us") }
            Group {
                LinkRow {
                    objectName: "TallowynButton"
                    title: qsTr("Tallowyn")
                    detail: qsTr("Recipes and costs for tallow candles and balms")
                    picture: "qrc:/Logos/tallowyn_logo.svg"
                    onClicked: panel.TallowynButton()
                }
                Hairline {}
                LinkRow {
                    objectName: "ShowLegacyPanel"
                    title: qsTr("Our story")
                    detail: qsTr("How the calculator began")
                    picture: "qrc:/Logos/app_logo.svg"
                    expanded: story.visible
                    onClicked: panel.ShowLegacyPanel()
                }
                Label {
                    id: story
                    objectName: "LegacyPanel"
                    textFormat: Text.PlainText
                    visible: false
                    text: qsTr("The calculator began as a notebook of wax and oil sums kept beside the melting pot in a small candle workshop. "
                               + "Friends who poured candles asked for a copy, and the notebook became an app. "
                               + "It still grows from the questions makers send us: thank you for every one of them.")
                    font.pixelSize: Theme.fontNote
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    lineHeight: 1.2
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.margin
                }
            }
        }
    }
}
