pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// One entry of a NavigationView pane: icon and text, with the accent pill when selected.
T.ItemDelegate {
    id: item

    property string iconName
    property bool selected: false
    property bool compact: false

    implicitWidth: compact ? Theme.navigationCompactWidth - 2 * Theme.spacingS
                           : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.navigationItemHeight
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    spacing: Theme.spacingL
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    contentItem: Row {
        spacing: item.spacing

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: item.iconName
            filled: item.selected
            color: item.enabled ? Theme.textPrimary : Theme.textDisabled
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !item.compact
            text: item.text
            font: item.font
            color: item.enabled ? Theme.textPrimary : Theme.textDisabled
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: item.down ? Theme.subtleFillPressed
             : item.selected || item.hovered ? Theme.subtleFillHover : Theme.subtleFill

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.indicatorThickness
            height: item.down ? Theme.indicatorLength / 2 : Theme.indicatorLength
            radius: width / 2
            color: Theme.accent
            visible: item.selected

            Behavior on height {
                NumberAnimation { duration: Theme.durationFast }
            }
        }

        FocusRing {
            shown: item.visualFocus
        }
    }
}
