pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A short hint shown above the control under the pointer.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - Theme.spacingS
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spacingM
    delay: Theme.durationTooltip
    font.family: Theme.fontFamily
    font.pixelSize: Theme.captionSize

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.textPrimary
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.overlay
        border.width: Theme.strokeWidth
        border.color: Theme.overlayStroke
    }
}
