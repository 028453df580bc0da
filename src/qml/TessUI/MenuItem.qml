pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// An entry of a Menu: optional icon, text, check mark when checkable, and a chevron for sub-menus.
T.MenuItem {
    id: item

    property string iconName

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spacingM
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    spacing: Theme.spacingL
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    hoverEnabled: true

    contentItem: Row {
        spacing: item.spacing

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: item.iconName.length > 0 || item.checkable
            name: item.checkable ? (item.checked ? "ic_fluent_checkmark_20_regular" : "") : item.iconName
            color: item.enabled ? Theme.textPrimary : Theme.textDisabled
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font: item.font
            color: item.enabled ? Theme.textPrimary : Theme.textDisabled
        }
    }

    arrow: Icon {
        x: item.width - width - item.rightPadding
        y: (item.height - height) / 2
        visible: item.subMenu !== null
        name: "ic_fluent_chevron_right_20_regular"
        color: Theme.textSecondary
    }

    background: Rectangle {
        implicitWidth: Theme.inputMinWidth
        implicitHeight: Theme.controlHeight
        radius: Theme.radius
        color: item.down ? Theme.subtleFillPressed : item.highlighted ? Theme.subtleFillHover : Theme.subtleFill
    }
}
