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
        quickCalcsPanel: quickCalcs.ready
        rateUsPanel: rateUs.ready
        goProPanel: goPro.ready
        supportUsPanel: supportUs.ready
    }

    // Top-level screens: the menu shows first, the others are hidden
    MainMenuUI {
        id: mainMenu
        objectName: "MainMenuUI"
        anchors.fill: parent
        mainMenuPanel: menuScreen
        weightPanel: weightScreen.ready
        costPanel: costScreen.ready
        settingsPanel: settingsScreen.ready
        mixPanel: mixScreen.ready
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
    DeferredView { id: weightScreen; view: "src/screens/WeightCalculatorView.qml"; viewProperties: ({ menu: mainMenu }) }
    DeferredView { id: costScreen; view: "src/screens/CostCalculatorView.qml"; viewProperties: ({ menu: mainMenu }) }
    DeferredView { id: mixScreen; view: "src/screens/MixIngredientsView.qml"; viewProperties: ({ menu: mainMenu }) }
    DeferredView { id: settingsScreen; view: "src/screens/SettingsView.qml"; viewProperties: ({ menu: mainMenu }) }

    // Popups and overlays
    DeferredView { id: quickCalcs; view: "src/screens/GeneralCalcsView.qml" }
    DeferredView { id: rateUs; view: "src/engagement/RateUsView.qml" }
    DeferredView { id: goPro; view: "src/engagement/GoProView.qml" }
    DeferredView { id: supportUs; view: "src/engagement/SupportUsView.qml" }
    DebugPanelView { anchors.fill: parent }

    // The hardware back button leaves any screen for the menu.
    onClosing: (close) => {
        if (Qt.platform.os === "android" && mainMenu.activePanelIndex !== 0) {
            close.accepted = false
            mainMenu.ShowMenuPanel()
        }
    }
}
