pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// One page of a TabBar: text (and an optional icon), strong while current.
T.TabButton {
    id: tab

    property string iconName

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    // An explicit width keeps the bar from stretching every tab to the same size.
    width: implicitWidth
    padding: Theme.spacingM
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    spacing: Theme.spacingM
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.weight: checked ? Theme.weightStrong : Theme.weightRegular
    hoverEnabled: true

    contentItem: Row {
        spacing: tab.spacing

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: tab.iconName.length > 0
            name: tab.iconName
            filled: tab.checked
            color: tab.checked ? Theme.textPrimary : Theme.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tab.text
            font: tab.font
            color: !tab.enabled ? Theme.textDisabled : tab.checked || tab.hovered ? Theme.textPrimary
                                                                                  : Theme.textSecondary
        }
    }

    background: Rectangle {
        implicitHeight: Theme.controlHeightLarge
        radius: Theme.radius
        color: tab.down ? Theme.subtleFillPressed : tab.hovered ? Theme.subtleFillHover : Theme.subtleFill

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Theme.indicatorLength
            height: Theme.indicatorThickness
            radius: height / 2
            color: Theme.accent
            visible: tab.checked
        }
    }
}
