pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A settings group that folds: a header row (icon, title, description, an optional control in
// `headerControl`) and content (children) shown below it while `expanded`.
T.Control {
    id: expander

    property string iconName
    property string title
    property string description
    property bool expanded: false
    property alias headerControl: headerSlot.data
    default property alias content: contentColumn.data

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    contentItem: ColumnLayout {
        spacing: 0

        T.ItemDelegate {
            id: header

            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.listItemHeight + Theme.spacingXL,
                                     implicitContentHeight + topPadding + bottomPadding)
            padding: Theme.spacingL
            leftPadding: Theme.cardPadding
            rightPadding: Theme.cardPadding
            hoverEnabled: true
            onClicked: expander.expanded = !expander.expanded

            contentItem: RowLayout {
                spacing: Theme.spacingXL

                Icon {
                    visible: expander.iconName.length > 0
                    name: expander.iconName
                    size: Theme.iconSizeLarge
                    color: expander.enabled ? Theme.textPrimary : Theme.textDisabled
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    TextBlock {
                        Layout.fillWidth: true
                        text: expander.title
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        visible: expander.description.length > 0
                        text: expander.description
                    }
                }
                Row {
                    id: headerSlot

                    spacing: Theme.spacingM
                }
                Icon {
                    name: "ic_fluent_chevron_down_20_regular"
                    color: Theme.textSecondary
                    rotation: expander.expanded ? Theme.halfTurn : 0

                    Behavior on rotation {
                        NumberAnimation { duration: Theme.durationNormal; easing.type: Theme.easing }
                    }
                }
            }

            background: Rectangle {
                radius: Theme.radiusLarge
                color: header.down ? Theme.card : header.hovered ? Theme.cardHover : Theme.card
                border.width: Theme.strokeWidth
                border.color: Theme.cardStroke
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: -Theme.strokeWidth
            visible: expander.expanded
            implicitHeight: contentColumn.implicitHeight + 2 * Theme.cardPadding
            radius: Theme.radiusLarge
            color: Theme.card
            border.width: Theme.strokeWidth
            border.color: Theme.cardStroke

            ColumnLayout {
                id: contentColumn

                anchors.fill: parent
                anchors.margins: Theme.cardPadding
                anchors.leftMargin: Theme.cardPadding + Theme.iconSizeLarge + Theme.spacingXL
                spacing: Theme.spacingL
            }
        }
    }
}
