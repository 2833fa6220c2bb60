import QtQuick
import Candle.Platform

// The scene's ad layer: what the sandbox ad networks show, above everything
// else. The banner and the interstitial always exist and hide while nothing
// shows. The scene keeps its screens clear of the banner with the insets.
Item {
    id: layer
    objectName: "SandboxAdLayer"

    readonly property int topInset: banner.visible && screen.bannerAtTop ? banner.height : 0
    readonly property int bottomInset: banner.visible && !screen.bannerAtTop ? banner.height : 0

    SandboxAdScreen { id: screen }

    SandboxBanner {
        id: banner
        network: screen.bannerNetwork
        visible: screen.bannerNetwork !== ""
        width: parent.width
        y: screen.bannerAtTop ? 0 : layer.height - height
    }
    SandboxInterstitial {
        anchors.fill: parent
        network: screen.interstitialNetwork
        visible: screen.interstitialNetwork !== ""
        onCloseRequested: screen.closeInterstitial()
    }
}
