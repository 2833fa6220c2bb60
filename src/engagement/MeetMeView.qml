import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Engagement

// The featured-business card: a small business card with the maker's logo,
// name, a short blurb and links to the maker's pages.
MeetMePanel {
    id: card
    objectName: "MeetMePanel"
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    infoPanel: howTo
    facebookButton: facebook
    instagramButton: instagram
    websiteButton: website
    logoValue: logo
    nameValue: nameLabel
    bigNameValue: bigNameLabel
    infoValue: blurb

    component LinkButton: Button {
        id: link
        property string caption
        property url picture
        Accessible.name: caption
        implicitHeight: Theme.touchTarget
        leftPadding: Theme.spacingSmall
        rightPadding: Theme.padding
        background: Rectangle {
            radius: height / 2
            color: link.down ? Theme.surfaceWarmPressed : Theme.surfaceWarm
        }
        contentItem: RowLayout {
            spacing: Theme.spacingIcon
            Image {
                source: link.picture
                sourceSize.width: 28
                sourceSize.height: 28
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
            }
            Label {
                textFormat: Text.PlainText
                text: link.caption
                font.pixelSize: Theme.fontNote
                font.weight: Font.Bold
                color: Theme.primaryDark
            }
        }
    }

    // The card's coloured left edge is the frame showing beside its white face.
    Rectangle {
        id: frame
        width: parent.width
        implicitHeight: body.implicitHeight + 2 * Theme.padding
        radius: Theme.radius
        color: card.invitationShown ? Theme.accent : Theme.primary

        Rectangle {
            x: Theme.spacingSmall
            y: 1
            width: parent.width - x - 1
            height: parent.height - 2
            radius: Theme.radius - 1
            color: Theme.surface
            // Square on the left, where it meets the edge.
            Rectangle {
                width: parent.radius
                height: parent.height
                color: Theme.surface
            }
        }

        ColumnLayout {
            id: body
            x: Theme.spacingSmall + Theme.padding
            y: Theme.padding
            width: parent.width - x - Theme.padding
            spacing: Theme.spacingSmall

            RowLayout {
                spacing: Theme.spacingSmall
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: card.invitationShown ? qsTr("Be featured") : qsTr("Featured maker")
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Bold
                    font.letterSpacing: 1
                    font.capitalization: Font.AllUppercase
                    color: Theme.primaryDark
                    Layout.fillWidth: true
                }
                ToolButton {
                    objectName: "ShowInfo"
                    Accessible.name: qsTr("How to be featured")
                    AccessibleState.expandable: true
                    AccessibleState.expanded: howTo.visible
                    text: "?"
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget
                    Layout.topMargin: -Theme.spacingMedium
                    Layout.rightMargin: -Theme.spacingMedium
                    onClicked: card.ShowInfo()
                }
            }

            RowLayout {
                spacing: Theme.spacingMedium
                Layout.fillWidth: true
                Rectangle {
                    radius: Theme.radiusTile
                    color: Theme.surfaceWarm
                    border.color: Theme.divider
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    Layout.alignment: Qt.AlignTop
                    Image {
                        id: logo
                        objectName: "LogoValue"
                        anchors.centerIn: parent
                        sourceSize.width: 64
                        sourceSize.height: 64
                    }
                }
                ColumnLayout {
                    spacing: Theme.spacingXSmall
                    Layout.fillWidth: true
                    Label {
                        id: bigNameLabel
                        objectName: "BigNameValue"
                        textFormat: Text.PlainText
                        visible: text !== ""
                        font.pixelSize: Theme.fontDialogTitle
                        font.weight: Font.Bold
                        color: Theme.text
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    Label {
                        id: nameLabel
                        objectName: "NameValue"
                        textFormat: Text.PlainText
                        visible: text !== ""
                        font.pixelSize: Theme.fontButton
                        font.weight: Font.Bold
                        color: Theme.text
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    Label {
                        id: blurb
                        objectName: "InfoValue"
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontNote
                        color: Theme.textMuted
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }

            Flow {
                spacing: Theme.spacingSmall
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingXSmall
                LinkButton {
                    id: facebook
                    objectName: "FacebookButton"
                    caption: qsTr("Facebook")
                    picture: "qrc:/Logos/social_facebook.svg"
                    onClicked: card.OpenFacebook()
                }
                LinkButton {
                    id: instagram
                    objectName: "InstagramButton"
                    caption: qsTr("Instagram")
                    picture: "qrc:/Logos/social_instagram.svg"
                    onClicked: card.OpenInstagram()
                }
                LinkButton {
                    id: website
                    objectName: "WebsiteButton"
                    caption: qsTr("Website")
                    picture: "qrc:/Logos/social_web.svg"
                    onClicked: card.OpenWebsite()
                }
            }

            // How to be featured: opened and closed by the "?" button.
            Rectangle {
                id: howTo
                objectName: "InfoPanel"
                visible: false
                radius: Theme.radiusSmall
                color: Theme.background
                border.color: Theme.divider
                Layout.fillWidth: true
                implicitHeight: howToText.implicitHeight + 2 * Theme.padding
                Label {
                    id: howToText
                    textFormat: Text.PlainText
                    x: Theme.padding
                    y: Theme.padding
                    width: parent.width - 2 * Theme.padding
                    text: qsTr("Every hour this card features another candle maker. To be featured, send us a message "
                               + "on Facebook or Instagram with your business name, a line or two about your candles "
                               + "and your logo. We add new makers with each update of the app.")
                    font.pixelSize: Theme.fontNote
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    lineHeight: 1.15
                }
            }
        }
    }
}
