pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A settings-style row: icon, title and description on the left, a control (children) on the
// right. Clickable when `clickable` is set, showing a chevron.
T.ItemDelegate {
    id: item

    property string iconName
    property string description
    property bool clickable: false
    default property alias trailing: trailingRow.data

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.listItemHeight + Theme.spacingXL,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spacingL
    leftPadding: Theme.cardPadding
    rightPadding: Theme.cardPadding
    hoverEnabled: clickable
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    contentItem: RowLayout {
        spacing: Theme.spacingXL

        Icon {
            visible: item.iconName.length > 0
            name: item.iconName
            size: Theme.iconSizeLarge
            color: item.enabled ? Theme.textPrimary : Theme.textDisabled
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            TextBlock {
                Layout.fillWidth: true
                text: item.text
                enabled: item.enabled
            }
            CaptionLabel {
                Layout.fillWidth: true
                visible: item.description.length > 0
                text: item.description
                enabled: item.enabled
            }
        }
        Row {
            id: trailingRow

            spacing: Theme.spacingM
        }
        Icon {
            visible: item.clickable
            name: "ic_fluent_chevron_right_20_regular"
            color: Theme.textSecondary
        }
    }

    background: Rectangle {
        radius: Theme.radiusLarge
        color: item.clickable && item.down ? Theme.cardHover
             : item.clickable && item.hovered ? Theme.cardHover : Theme.card
        border.width: Theme.strokeWidth
        border.color: Theme.cardStroke
    }
}
