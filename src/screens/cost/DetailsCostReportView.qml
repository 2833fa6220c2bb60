import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Candle.Platform
import Candle.Screens

// What the wax and the fragrance oils add to one candle, under the cost, and
// a bar of every part of the cost that folds out into a legend.
DetailsCostReportPanel {
    id: details
    objectName: "DetailsCostReportPanel"
    implicitHeight: column.implicitHeight
    visible: false

    onBreakdownExpandedChanged: legend.setSource(details.breakdownExpanded ? Qt.resolvedUrl("CostBreakdownLegend.qml") : "",
                                                 { details: details })

    vaxValueText: waxShare.value
    vaxCurrencyText: waxShare.currency
    oilValueText: oilShare.value
    oilCurrencyText: oilShare.currency

    // A caption and its amount on one line; on a narrow line the amount
    // goes under its caption rather than past the edge.
    component Share: Flow {
        property alias caption: captionLabel.text
        property alias value: valueLabel
        property alias valueName: valueLabel.objectName
        property alias currency: currencyLabel
        property alias currencyName: currencyLabel.objectName
        property real availableWidth: 0
        // The gap to the next share on the same line.
        rightPadding: Theme.spacingLarge
        width: Math.min(captionLabel.implicitWidth + spacing + amount.implicitWidth + rightPadding, availableWidth)
        spacing: Theme.spacingXSmall
        Label {
            id: captionLabel
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontNote
            color: Theme.textOnPrimaryMuted
            height: amount.height
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            id: amount
            spacing: Theme.spacingSymbol
            Text {
                id: valueLabel
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                // A number only, rewritten on every keystroke: digits and
                // separators have no ligatures nor kerning to apply, so the
                // text skips the shaper (half of its layout) and looks the same.
                font.preferShaping: false
                color: Theme.textOnPrimary
            }
            Label {
                id: currencyLabel
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.textOnPrimary
            }
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchTarget
            spacing: Theme.spacingSmall
            // The two shares side by side while they fit, else one under the other.
            Flow {
                id: shares
                spacing: Theme.spacingXSmall
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Share {
                    id: waxShare
                    caption: qsTr("Wax")
                    valueName: "VaxValueText"
                    currencyName: "VaxCurrencyText"
                    availableWidth: shares.width
                }
                Share {
                    id: oilShare
                    caption: qsTr("Fragrance oil")
                    valueName: "OilValueText"
                    currencyName: "OilCurrencyText"
                    availableWidth: shares.width
                }
            }
            ToolButton {
                objectName: "Close"
                Accessible.name: qsTr("Hide the wax and oil split")
                icon.source: "qrc:/UiIcons/close.svg"
                icon.color: Theme.textOnPrimary
                implicitWidth: 44
                implicitHeight: 44
                onClicked: details.Close()
            }
        }

        // The bar is the button that folds the legend out.
        AbstractButton {
            objectName: "toggleBreakdown"
            visible: details.breakdown.chartShown
            Accessible.name: details.breakdownExpanded ? qsTr("Hide the cost breakdown") : qsTr("Show the cost breakdown")
            AccessibleState.expandable: true
            AccessibleState.expanded: details.breakdownExpanded
            Layout.fillWidth: true
            implicitHeight: Theme.touchTarget
            onClicked: details.toggleBreakdown()
            // Declared as a child rather than inline, so that it can carry ids.
            contentItem: toggleContent
            RowLayout {
                id: toggleContent
                spacing: Theme.spacingSmall
                // Each part takes its share of the width; a small gap at
                // its end keeps neighbours apart.
                Row {
                    objectName: "BreakdownBar"
                    // Its segments follow its width, so it asks for none of its own.
                    Layout.preferredWidth: 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.chartBarHeight
                    Layout.alignment: Qt.AlignVCenter
                    Repeater {
                        model: details.breakdown
                        Item {
                            id: segment
                            required property string partKey
                            required property real share
                            required property bool shown
                            objectName: segment.partKey + "Segment"
                            visible: segment.shown
                            width: segment.share * (parent ? parent.width : 0)
                            height: parent ? parent.height : 0
                            Rectangle {
                                width: Math.max(Theme.spacingTiny, parent.width - Theme.spacingTiny)
                                height: parent.height
                                radius: Math.min(width, height) / 2
                                color: Theme.chartColor(segment.partKey)
                            }
                        }
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Breakdown")
                    font.pixelSize: Theme.fontNote
                    color: Theme.textOnPrimaryMuted
                    Layout.alignment: Qt.AlignVCenter
                }
                Label {
                    textFormat: Text.PlainText
                    text: "\u203A"
                    rotation: details.breakdownExpanded ? -90 : 90
                    font.pixelSize: Theme.fontDisplay
                    color: Theme.textOnPrimaryMuted
                    horizontalAlignment: Text.AlignHCenter
                    Layout.preferredWidth: Theme.spacingLarge + Theme.spacingXSmall
                    Layout.alignment: Qt.AlignVCenter
                }
            }
            background: Item {}
        }
        Label {
            objectName: "BreakdownNote"
            textFormat: Text.PlainText
            visible: !details.breakdown.chartShown
            text: details.breakdown.note
            font.pixelSize: Theme.fontNote
            color: Theme.textOnPrimaryMuted
            wrapMode: Text.WordWrap
            bottomPadding: Theme.spacingSmall
            Layout.fillWidth: true
        }
        // Made while folded out only (CostBreakdownLegend.qml): a keystroke
        // that moves the shares redraws the bar, and the legend only while
        // it shows.
        Loader {
            id: legend
            objectName: "BreakdownLegend"
            visible: details.breakdown.chartShown && details.breakdownExpanded
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacingSmall
        }
    }
}
