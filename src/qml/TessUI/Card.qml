pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A rounded surface that groups related content; children go into its content area.
T.Frame {
    id: card

    property bool hoverHighlight: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.cardPadding
    hoverEnabled: hoverHighlight

    background: Rectangle {
        radius: Theme.radiusLarge
        color: card.hoverHighlight && card.hovered ? Theme.cardHover : Theme.card
        border.width: Theme.strokeWidth
        border.color: Theme.cardStroke

        Behavior on color {
            ColorAnimation { duration: Theme.durationFast }
        }
    }
}
