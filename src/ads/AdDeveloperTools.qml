import QtQuick
import QtQuick.Layouts
import Candle.Platform
import Candle.Ads

// Controls for the ad components' public operations that nothing else calls;
// each control calls the operation of its name. They sit in the debug panel.
ColumnLayout {
    id: tools
    objectName: "AdDeveloperTools"
    required property AdManager adManager
    required property AdsInitializer adsInitializer
    required property BannerAdPlacement bannerPlacement
    required property BasicAdPlanement adPlacement

    Layout.fillWidth: true
    spacing: Theme.spacingSmall

    AdToolGroup {
        objectName: "AdManagerTools"
        title: qsTr("Ad manager")
        Layout.fillWidth: true
        AdToolButton { objectName: "ShowBannerAd"; text: qsTr("Show banner"); onClicked: tools.adManager.ShowBannerAd() }
        AdToolButton {
            objectName: "ShowInterstitialAd"
            text: qsTr("Show interstitial")
            onClicked: tools.adManager.ShowInterstitialAd()
        }
        AdToolButton { objectName: "TurnAdsOff"; text: qsTr("Ads off"); onClicked: tools.adManager.TurnAdsOff() }
        AdToolButton { objectName: "PrintInfo"; text: qsTr("Print info"); onClicked: tools.adManager.PrintInfo() }
    }
    AdToolGroup {
        objectName: "AdsInitializerTools"
        title: qsTr("Stand-alone ads")
        Layout.fillWidth: true
        AdToolButton { objectName: "InitAds"; text: qsTr("Init ads"); onClicked: tools.adsInitializer.InitAds() }
    }
    AdToolGroup {
        objectName: "BannerAdPlacementTools"
        title: qsTr("Stand-alone banner")
        Layout.fillWidth: true
        AdToolButton { objectName: "LoadBanner"; text: qsTr("Load banner"); onClicked: tools.bannerPlacement.LoadBanner() }
        AdToolButton { objectName: "StopAds"; text: qsTr("Stop banner"); onClicked: tools.bannerPlacement.StopAds() }
    }
    AdToolGroup {
        objectName: "BasicAdPlanementTools"
        title: qsTr("Stand-alone interstitial")
        Layout.fillWidth: true
        AdToolButton { objectName: "ShowAd"; text: qsTr("Show ad"); onClicked: tools.adPlacement.ShowAd() }
        AdToolButton { objectName: "StartAdTest"; text: qsTr("Ad test"); onClicked: tools.adPlacement.StartAdTest() }
        AdToolButton { objectName: "StopAds"; text: qsTr("Stop ads"); onClicked: tools.adPlacement.StopAds() }
    }
}
