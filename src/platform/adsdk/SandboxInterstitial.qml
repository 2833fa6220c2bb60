import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform

// A sandbox network's full-screen test interstitial; a person closes it.
Rectangle {
    id: interstitial
    objectName: "SandboxInterstitial"
    required property string network
    signal closeRequested()

    color: Theme.primaryDark
    Keys.onEscapePressed: interstitial.closeRequested()
    PanelFocus { target: interstitial }
    AccessibleModal { target: interstitial }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Test ad")

    // Nothing under a full-screen ad can be touched.
    MouseArea {
        anchors.fill: parent
    }

    Label {
        objectName: "SandboxTestAdLabel"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.verticalCenter: close.verticalCenter
        anchors.leftMargin: Theme.margin
        leftPadding: Theme.spacingSmall
        rightPadding: Theme.spacingSmall
        topPadding: Theme.spacingXSmall
        bottomPadding: Theme.spacingXSmall
        text: qsTr("Test ad")
        color: Theme.text
        font.pixelSize: Theme.fontNote
        font.weight: Font.Bold
        background: Rectangle {
            color: Theme.accent
            radius: Theme.radiusSmall
        }
    }
    ToolButton {
        id: close
        objectName: "CloseTestAd"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        width: Theme.touchTarget
        height: Theme.touchTarget
        Accessible.name: qsTr("Close test ad")
        icon.source: "qrc:/UiIcons/close.svg"
        icon.color: Theme.textOnPrimary
        onClicked: interstitial.closeRequested()
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.adBannerWidth)
        height: card.implicitHeight + 2 * Theme.paddingDialog
        radius: Theme.radiusTile
        color: Theme.surface

        ColumnLayout {
            id: card
            anchors.fill: parent
            anchors.margins: Theme.paddingDialog
            spacing: Theme.spacingMedium

            Image {
                Layout.alignment: Qt.AlignHCenter
                source: "qrc:/UiIcons/candle.svg"
                sourceSize.width: Theme.touchTarget
                sourceSize.height: Theme.touchTarget
            }
            Label {
                objectName: "SandboxAdNetwork"
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                text: interstitial.network
                color: Theme.primary
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.Bold
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("This is a full-screen test ad from the sandbox network, not a real advertisement. Close it to go on.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
        }
    }
}
