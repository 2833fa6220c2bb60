import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// Settings as a phone shows them: grouped rows, each with its current value
// on the right. Every change is saved at once.
SettingsUI {
    id: panel
    objectName: "SettingsUI"
    // The header's back button: the shell shows the menu.
    signal menuRequested()
    visible: false
    Keys.onEscapePressed: panel.menuRequested()
    PanelFocus { target: panel; fieldFirst: false }

    weightValuteText: unitValue
    costValuteText: currencyValue
    languageText: languageValue
    laborValueInput: rateInput
    laborCurrnecy: rateSymbol
    laborMessageText: rateMessage
    wholesaleMultiplierInput: wholesaleRow.input
    wholesaleMessageText: wholesaleRow.message
    retailMultiplierInput: retailRow.input
    retailMessageText: retailRow.message
    priceEndingText: endingValue
    saveMessageText: saveMessage
    currencyListPanel: currencyList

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
    // A white group of rows, divided by hairlines.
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
    component RowIcon: Rectangle {
        property string iconName
        radius: Theme.radiusSmall
        color: Theme.surfaceWarm
        Layout.preferredWidth: Theme.touchTarget - Theme.spacingXSmall
        Layout.preferredHeight: Theme.touchTarget - Theme.spacingXSmall
        Image {
            anchors.centerIn: parent
            source: "qrc:/UiIcons/" + parent.iconName + ".svg"
            sourceSize.width: 24
            sourceSize.height: 24
        }
    }
    component RowTitles: ColumnLayout {
        property string title
        property string detail
        spacing: Theme.spacingTiny
        Layout.fillWidth: true
        Label {
            textFormat: Text.PlainText
            text: parent.title
            font.pixelSize: Theme.fontBody
            font.weight: Font.Normal
            color: Theme.text
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Label {
            textFormat: Text.PlainText
            visible: text !== ""
            text: parent.detail
            font.pixelSize: Theme.fontSmall
            color: Theme.textMuted
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
    // A tappable row: icon, title and detail, then whatever is declared
    // inside (the current value) and a chevron.
    component SettingRow: ItemDelegate {
        id: row
        focusPolicy: Qt.StrongFocus
        property string title
        property string detail
        property string iconName
        // The current value, which a screen reader says after the title.
        property string value
        default property alias trailing: trailingRow.data
        Accessible.name: value === "" ? title : qsTr("%1, %2").arg(title).arg(value)
        // A delegate's press action does nothing by itself (Qt 6.4).
        Accessible.onPressAction: row.clicked()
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
            RowIcon { iconName: row.iconName }
            RowTitles { title: row.title; detail: row.detail }
            Row {
                id: trailingRow
                spacing: Theme.spacingXSmall
                Layout.alignment: Qt.AlignVCenter
            }
            Label {
                textFormat: Text.PlainText
                text: "\u203A"
                font.pixelSize: Theme.fontDisplay
                color: Theme.textMuted
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
    // Under a typed value: why it was not saved; hidden while it was.
    component FieldMessage: Label {
        textFormat: Text.PlainText
        visible: text !== ""
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Normal
        color: Theme.error
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        Layout.leftMargin: Theme.touchTarget - Theme.spacingXSmall + Theme.spacingMedium
    }
    // A multiplier typed in place, and under it why a typed one was not saved.
    component MultiplierRow: Item {
        id: multiplierRow
        property string title
        property string detail
        property string iconName
        property alias input: multiplierInput
        property alias inputName: multiplierInput.objectName
        property alias message: multiplierMessage
        property alias messageName: multiplierMessage.objectName
        signal edited()
        Layout.fillWidth: true
        implicitHeight: multiplierColumn.implicitHeight + 2 * Theme.spacingMedium
        ColumnLayout {
            id: multiplierColumn
            x: Theme.margin
            y: Theme.spacingMedium
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacingXSmall
            RowLayout {
                spacing: Theme.spacingMedium
                Layout.fillWidth: true
                RowIcon { iconName: multiplierRow.iconName }
                RowTitles {
                    title: multiplierRow.title
                    detail: multiplierRow.detail
                }
                Label {
                    textFormat: Text.PlainText
                    text: "\u00D7"
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                    color: Theme.primaryDark
                }
                TextField {
                    id: multiplierInput
                    Accessible.name: multiplierRow.title
                    font.pixelSize: Theme.fontField
                    color: Theme.text
                    horizontalAlignment: TextInput.AlignRight
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: NumberValidator {}
                    selectByMouse: true
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: Theme.touchTarget + Theme.spacingSmall
                    onTextChanged: multiplierRow.edited()
                    RefusedKeyNote { validator: multiplierInput.validator as NumberValidator }
                }
            }
            FieldMessage { id: multiplierMessage }
        }
    }
    component ValueText: Label {
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
        color: Theme.primaryDark
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScreenHeader {
        id: header
        title: qsTr("Settings")
        onBackClicked: panel.menuRequested()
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
            y: Theme.spacingSmall
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacingSmall

            Label {
                id: saveMessage
                objectName: "saveMessageText"
                visible: text !== ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Normal
                color: Theme.error
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingSmall
            }
            SectionTitle { text: qsTr("Units and money") }
            Group {
                SettingRow {
                    objectName: "ChangeWeightCurencie"
                    title: qsTr("Unit system")
                    detail: qsTr("Metric (kg, g) or imperial (lb, oz)")
                    iconName: "menu_weight"
                    onClicked: panel.ChangeWeightCurencie()
                    value: unitValue.text
                    ValueText { id: unitValue; objectName: "weightValuteText" }
                }
                Hairline {}
                SettingRow {
                    objectName: "ChangeCostCurencie"
                    title: qsTr("Currency")
                    detail: qsTr("Tap for the next currency")
                    iconName: "menu_cost"
                    onClicked: panel.ChangeCostCurencie()
                    value: currencyValue.text
                    ValueText { id: currencyValue; objectName: "costValuteText" }
                    // Beside the tap that steps on: every currency in a list to search.
                    ToolButton {
                        objectName: "showCurrencyList"
                        Accessible.name: qsTr("All currencies")
                        icon.source: "qrc:/UiIcons/search.svg"
                        icon.color: Theme.primaryDark
                        implicitWidth: Theme.touchTarget
                        implicitHeight: Theme.touchTarget
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        onClicked: panel.showCurrencyList()
                    }
                }
                Hairline {}
                // The rate is typed in place: the row itself is not a button.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: rateColumn.implicitHeight + 2 * Theme.spacingMedium
                    ColumnLayout {
                        id: rateColumn
                        x: Theme.margin
                        y: Theme.spacingMedium
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.spacingXSmall
                        RowLayout {
                            id: rateRow
                            spacing: Theme.spacingMedium
                            Layout.fillWidth: true
                            RowIcon { iconName: "clock" }
                            RowTitles {
                                title: qsTr("Labor rate")
                                detail: qsTr("Per hour of work")
                            }
                            TextField {
                                id: rateInput
                                objectName: "laborValueInput"
                                Accessible.name: qsTr("Labor rate per hour")
                                font.pixelSize: Theme.fontField
                                color: Theme.text
                                horizontalAlignment: TextInput.AlignRight
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                validator: NumberValidator {}
                                selectByMouse: true
                                Layout.preferredWidth: 96
                                Layout.preferredHeight: Theme.touchTarget + Theme.spacingSmall
                                onTextChanged: panel.ChangeCostPerHourValue()
                                RefusedKeyNote { validator: rateInput.validator as NumberValidator }
                            }
                            Label {
                                id: rateSymbol
                                objectName: "laborCurrnecy"
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.Bold
                                color: Theme.primaryDark
                                Layout.minimumWidth: Theme.spacingLarge
                            }
                        }
                        FieldMessage { id: rateMessage; objectName: "laborMessageText" }
                    }
                }
            }

            SectionTitle { text: qsTr("Price suggestion") }
            Group {
                MultiplierRow {
                    id: wholesaleRow
                    inputName: "wholesaleMultiplierInput"
                    messageName: "wholesaleMessageText"
                    title: qsTr("Wholesale multiplier")
                    detail: qsTr("Wholesale price = cost per candle \u00D7 this")
                    iconName: "menu_cost"
                    onEdited: panel.changeWholesaleMultiplier()
                }
                Hairline {}
                MultiplierRow {
                    id: retailRow
                    inputName: "retailMultiplierInput"
                    messageName: "retailMessageText"
                    title: qsTr("Retail multiplier")
                    detail: qsTr("Retail price = wholesale price \u00D7 this")
                    iconName: "gift"
                    onEdited: panel.changeRetailMultiplier()
                }
                Hairline {}
                SettingRow {
                    objectName: "changePriceEnding"
                    title: qsTr("Price ending")
                    detail: qsTr("Suggested prices are rounded up to end in these cents")
                    iconName: "cycle"
                    onClicked: panel.changePriceEnding()
                    value: endingValue.text
                    ValueText { id: endingValue; objectName: "priceEndingText" }
                }
            }

            SectionTitle { text: qsTr("Cost sheet") }
            Group {
                SettingRow {
                    objectName: "SetDefaultReportItems"
                    title: qsTr("Default items")
                    detail: qsTr("The items a new cost sheet starts with")
                    iconName: "new_sheet"
                    onClicked: panel.SetDefaultReportItems()
                }
            }

            SectionTitle { text: qsTr("About") }
            Group {
                SettingRow {
                    objectName: "ShowAboutPanel"
                    title: qsTr("About Candle Calculator")
                    detail: qsTr("Our pages, our other app, our story")
                    iconName: "info"
                    onClicked: panel.ShowAboutPanel()
                }
                Hairline {}
                SettingRow {
                    objectName: "ShowSupportUs_Button"
                    title: qsTr("Support us")
                    detail: qsTr("A rating helps other makers find the app")
                    iconName: "heart"
                    onClicked: panel.ShowSupportUs_Button()
                }
            }

            SectionTitle { text: qsTr("Language") }
            Group {
                SettingRow {
                    objectName: "ChangeLanguage"
                    title: qsTr("Language")
                    detail: qsTr("Tap for the next language")
                    iconName: "globe"
                    onClicked: panel.ChangeLanguage()
                    value: languageValue.text
                    ValueText { id: languageValue; objectName: "languageText" }
                }
            }

            // Holding the version line opens the developer log.
            Button {
                objectName: "DebugButton"
                Accessible.name: qsTr("Version %1").arg(Qt.application.version).trim()
                flat: true
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacingMedium
                implicitHeight: Theme.touchTarget
                background: Item {}
                contentItem: Label {
                    text: qsTr("Candle Calculator %1").arg(Qt.application.version).trim()
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onPressed: panel.DebugButtonDown()
                onReleased: panel.DebugButtonUp()
                onCanceled: panel.DebugButtonUp()
            }
        }
    }

    CurrencyListView {
        id: currencyList
        anchors.fill: parent
    }
}
