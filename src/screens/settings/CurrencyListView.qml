pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// The currency list: a search field over every currency, each with its
// code, name and symbol. The keyboard stays in the field: Up and Down move
// the highlighted currency, Enter chooses it, Escape closes the list.
CurrencyListPanel {
    id: dialog
    objectName: "CurrencyListPanel"
    visible: false
    Keys.onEscapePressed: dialog.Close()
    PanelFocus { target: dialog }
    AccessibleModal { target: dialog }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Choose a currency")

    // The highlighted currency stays in sight as the keyboard moves it, and
    // the one in use shows as the list opens.
    onHighlightedChanged: revealHighlighted()
    function revealHighlighted() {
        list.forceLayout()
        const entry = rows.itemAt(dialog.highlighted) as Item
        if (!entry)
            return
        if (entry.y < scroller.contentY)
            scroller.contentY = entry.y
        else if (entry.y + entry.height > scroller.contentY + scroller.height)
            scroller.contentY = entry.y + entry.height - scroller.height
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimLight
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.Close()
            Accessible.name: qsTr("Close the dialog")
            Accessible.role: Accessible.Button
            Accessible.onPressAction: dialog.Close()
        }
    }
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 440)
        height: parent.height - 4 * Theme.margin
        radius: Theme.radius
        color: Theme.surface

        MouseArea { anchors.fill: parent }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.paddingDialog
            spacing: Theme.padding
            Label {
                textFormat: Text.PlainText
                text: qsTr("Currency")
                font.pixelSize: Theme.fontDialogTitle
                font.weight: Font.Bold
                color: Theme.text
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            TextField {
                id: searchField
                objectName: "currencySearchText"
                Accessible.name: qsTr("Search by code, name or symbol")
                placeholderText: qsTr("Code, name or symbol")
                text: dialog.query
                onTextChanged: dialog.query = text
                font.pixelSize: Theme.fontItemName
                leftPadding: Theme.spacingMedium
                selectByMouse: true
                inputMethodHints: Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                Keys.onUpPressed: dialog.MoveHighlight(-1)
                Keys.onDownPressed: dialog.MoveHighlight(1)
                onAccepted: dialog.ChooseHighlighted()
            }
            Label {
                objectName: "NoCurrencyFound"
                textFormat: Text.PlainText
                visible: dialog.entries.shownCount === 0
                text: qsTr("No currency matches “%1”.").arg(dialog.query.trim())
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Flickable {
                id: scroller
                clip: true
                contentHeight: list.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the currencies") }
                Column {
                    id: list
                    objectName: "CurrencyList"
                    width: scroller.width
                    // Hidden so that the k-th visible child of the list is its k-th match.
                    Repeater {
                        id: rows
                        visible: false
                        // Made while the list shows only.
                        model: dialog.visible ? dialog.entries : null
                        onItemAdded: (index, item) => { if (index === dialog.highlighted) dialog.revealHighlighted() }
                        delegate: ItemDelegate {
                            id: entry
                            objectName: "CurrencyEntry"
                            required property int index
                            required property string code
                            required property string name
                            required property string symbol
                            required property bool shown
                            required property bool current
                            visible: shown
                            width: list.width
                            focusPolicy: Qt.StrongFocus
                            Accessible.name: qsTr("%1, %2, %3").arg(code).arg(name).arg(symbol)
                            Accessible.onPressAction: dialog.Choose(index)
                            onClicked: dialog.Choose(index)
                            Keys.onReturnPressed: dialog.Choose(index)
                            Keys.onEnterPressed: dialog.Choose(index)
                            implicitHeight: Math.max(Theme.touchTarget + Theme.spacingSmall,
                                                     entryRow.implicitHeight + 2 * Theme.spacingSmall)
                            leftPadding: Theme.spacingMedium
                            rightPadding: Theme.spacingMedium
                            background: Rectangle {
                                radius: Theme.radiusSmall
                                color: entry.down ? Theme.surfaceWarmPressed
                                     : entry.index === dialog.highlighted ? Theme.surfaceWarm : "transparent"
                            }
                            contentItem: entryRow
                            RowLayout {
                                id: entryRow
                                spacing: Theme.spacingMedium
                                Label {
                                    objectName: "CurrencyCode"
                                    textFormat: Text.PlainText
                                    text: entry.code
                                    font.pixelSize: Theme.fontBody
                                    font.weight: Font.Bold
                                    color: Theme.primaryDark
                                    Layout.preferredWidth: 44
                                }
                                Label {
                                    objectName: "CurrencyName"
                                    textFormat: Text.PlainText
                                    text: entry.name
                                    font.pixelSize: Theme.fontBody
                                    font.weight: entry.current ? Font.Bold : Font.Normal
                                    color: Theme.text
                                    wrapMode: Text.Wrap
                                    Layout.fillWidth: true
                                }
                                Label {
                                    objectName: "CurrencySymbol"
                                    textFormat: Text.PlainText
                                    text: entry.symbol
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.textMuted
                                    horizontalAlignment: Text.AlignRight
                                    Layout.minimumWidth: 32
                                }
                                // The currency in use; the others keep its room.
                                Image {
                                    opacity: entry.current ? 1 : 0
                                    source: "qrc:/UiIcons/check.svg"
                                    sourceSize.width: 20
                                    sourceSize.height: 20
                                    Layout.preferredWidth: 20
                                    Layout.preferredHeight: 20
                                }
                            }
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "Close"
                    text: qsTr("Close")
                    Accessible.name: text
                    flat: true
                    implicitHeight: Theme.touchTarget
                    onClicked: dialog.Close()
                }
            }
        }
    }
}
