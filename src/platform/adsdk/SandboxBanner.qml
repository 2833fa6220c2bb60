import QtQuick
import QtQuick.Controls
import Candle.Platform

// A sandbox network's test banner: a standard banner's size, centred.
Rectangle {
    id: banner
    objectName: "SandboxBanner"
    required property string network
    // At the top the divider runs along its lower edge, at the bottom along its upper one.
    property bool atTop: true

    height: Theme.adBannerHeight
    // One group for a screen reader, above every screen.
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Test ad banner")
    color: Theme.surfaceWarm

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, Theme.adBannerWidth)
        height: parent.height
        color: Theme.surface
        border.color: Theme.divider

        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingSmall
            Label {
                objectName: "SandboxTestAdLabel"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacingSmall
                rightPadding: Theme.spacingSmall
                topPadding: Theme.spacingTiny
                bottomPadding: Theme.spacingTiny
                text: qsTr("Test ad")
                color: Theme.textOnPrimary
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                background: Rectangle {
                    color: Theme.primary
                    radius: Theme.radiusSmall
                }
            }
            Label {
                objectName: "SandboxAdNetwork"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: banner.network
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
            }
        }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.divider
        y: banner.atTop ? parent.height - height : 0
    }
}
