pragma Singleton
import QtQuick

// The app's warm candle palette and sizes, in one place.
QtObject {
    readonly property color primary: "#B8691F"
    readonly property color primaryDark: "#8A4B14"
    readonly property color accent: "#E3A446"
    readonly property color background: "#FFF8EE"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceWarm: "#FBEBD3"
    readonly property color text: "#3E2A1E"
    readonly property color textMuted: "#7A6455"
    readonly property color error: "#B3261E"
    readonly property color divider: "#EADBC6"
    // Dims the scene behind a popup.
    readonly property color scrim: "#99000000"
    // Text and icons on the primary colour (screen headers). No token name
    // starts with "on" and a capital: QML reads those as signal handlers.
    readonly property color textOnPrimary: "#FFFFFF"
    // Captions beside a result on the dark primary colour.
    readonly property color textOnPrimaryMuted: "#F6E3CC"
    // Dims a screen behind a dialog of its own.
    readonly property color scrimLight: "#80201812"
    readonly property color surfaceWarmPressed: Qt.darker(surfaceWarm, 1.08)
    readonly property color accentPressed: Qt.darker(accent, 1.1)
    readonly property color errorSurface: "#FCE8E4"
    readonly property color errorBorder: "#F0B8AE"
    // The developer log.
    readonly property color consoleBackground: "#F2201812"
    readonly property color consoleHeading: "#FFFFFF"
    readonly property color consoleText: "#E8F5E0"
    // The parts of a candle's cost, drawn on the dark primary colour: warm,
    // and far enough apart to tell side by side.
    readonly property color chartWax: "#FBE3B0"
    readonly property color chartFragranceOil: "#EE8C6E"
    readonly property color chartPieces: "#F5B841"
    readonly property color chartLabour: "#9CC58A"
    readonly property color chartAdditionalCosts: "#C9AEE8"
    // The colour of a part by its key ("Wax", "FragranceOil", "Pieces", "Labour", "AdditionalCosts").
    function chartColor(key: string): color {
        switch (key) {
        case "Wax": return chartWax
        case "FragranceOil": return chartFragranceOil
        case "Pieces": return chartPieces
        case "Labour": return chartLabour
        default: return chartAdditionalCosts
        }
    }

    // The ring around the control that holds the keyboard (FocusRing): dark
    // with a light inner line, so it shows on light and dark surfaces alike.
    readonly property color focusRing: "#2B1D14"
    readonly property color focusRingInner: "#FFFFFF"
    readonly property int focusRingWidth: 3
    readonly property int focusRingRadius: 8

    readonly property int touchTarget: 48
    readonly property int margin: 16
    readonly property int radius: 14
    readonly property int radiusButton: 12
    // Chips, dialog buttons and message boxes of the cost screen.
    readonly property int radiusSmall: 10
    readonly property int radiusTile: 16
    readonly property int headerHeight: 56
    // A standard ad banner: the sandbox networks' test banners, and the room the screens give them.
    readonly property int adBannerHeight: 50
    readonly property int adBannerWidth: 320

    readonly property int spacingTiny: 2
    // The cost breakdown's bar and the swatches of its legend.
    readonly property int chartBarHeight: 12
    readonly property int chartSwatch: 12
    // Between a number and its currency symbol.
    readonly property int spacingSymbol: 3
    readonly property int spacingXSmall: 4
    // Between a label and its icon.
    readonly property int spacingIcon: 6
    readonly property int spacingSmall: 8
    // Between a caption, its input and the input's unit; between an icon and its text.
    readonly property int spacingRow: 10
    readonly property int spacingMedium: 12
    // Inside cards and unit buttons.
    readonly property int padding: 14
    readonly property int spacingLarge: 16
    // Inside dialogs and overlays.
    readonly property int paddingDialog: 20

    // Font pixel sizes by role, on five steps: notes 13, body 16, titles and
    // values 20, displays 28, results 40. Every size and weight in use costs a
    // font engine of its own, so roles share steps, and text is Font.Normal or
    // Font.Bold only (the font has no medium or semibold face to tell apart).
    readonly property int fontSmall: 13
    readonly property int fontNote: 13
    readonly property int fontCaption: 13
    readonly property int fontBody: 16
    // A cost item's name, and a new name typed for it.
    readonly property int fontItemName: 16
    // Numbers typed into a cost row or the candle card, and the units beside them.
    readonly property int fontField: 16
    // A cost item's price per unit, on its row.
    readonly property int fontItemValue: 20
    readonly property int fontButton: 20
    readonly property int fontTitle: 20
    readonly property int fontSuffix: 20
    readonly property int fontDialogTitle: 20
    readonly property int fontInput: 20
    readonly property int fontDisplay: 28
    readonly property int fontResult: 40
    readonly property int fontResultMinimum: 20
    // The smallest a long number in a display-sized label shrinks to before it is elided.
    readonly property int fontFitMinimum: 14
    // The same for a number on a crowded line, such as a list row's price per unit.
    readonly property int fontFitCrowded: 11
}
