import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Candle

// The one scene: every top-level screen, popup and service exists from launch,
// shown or hidden. Later children draw above earlier ones.
ApplicationWindow {
    id: window
    width: 412
    height: 915
    visible: true
    title: qsTr("Candle Calculator")

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    // Services
    StartScript { objectName: "StartScript" }
    EventSystem { objectName: "EventSystem" }
    ObjectPooler { objectName: "ObjectPooler" }
    AdManager { objectName: "AdManager" }
    PopupsService { objectName: "PopupsService" }
    GameUIListener {
        objectName: "GameUIListener"
        quickCalcsPanel: quickCalcs
        rateUsPanel: rateUs
        goProPanel: goPro
        supportUsPanel: supportUs
    }

    // Top-level screens: the menu shows first, the others are hidden
    MainMenuUI {
        id: mainMenu
        objectName: "MainMenuUI"
        anchors.fill: parent
        mainMenuPanel: menuScreen
        weightPanel: weightScreen
        costPanel: costScreen
        settingsPanel: settingsScreen
        mixPanel: mixScreen
        meetMePanel: meetMe

        MainMenuView {
            id: menuScreen
            objectName: "mainMenuPanel"
            anchors.fill: parent
            menu: mainMenu

            MeetMePanel {
                id: meetMe
                objectName: "MeetMePanel"
                parent: menuScreen.meetMeSlot
                width: parent ? parent.width : 0
            }
        }
    }
    WeightCalculatorView { id: weightScreen; anchors.fill: parent; menu: mainMenu }
    CostCalculatorView { id: costScreen; anchors.fill: parent; menu: mainMenu }
    MixIngredientsView { id: mixScreen; anchors.fill: parent; menu: mainMenu }
    SettingsView { id: settingsScreen; anchors.fill: parent; menu: mainMenu }

    // Popups and overlays
    GeneralCalcsView { id: quickCalcs; anchors.fill: parent }
    RateUsView { id: rateUs; anchors.fill: parent }
    GoProView { id: goPro; anchors.fill: parent }
    SupportUsView { id: supportUs; anchors.fill: parent }
    DebugPanelView { anchors.fill: parent }

    // The hardware back button leaves any screen for the menu.
    onClosing: (close) => {
        if (Qt.platform.os === "android" && mainMenu.activePanelIndex !== 0) {
            close.accepted = false
            mainMenu.ShowMenuPanel()
        }
    }
}
