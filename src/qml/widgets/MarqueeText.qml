pragma ComponentBehavior: Bound

import QtQuick

// One line of themed text in a Marquee: scrolling when it overflows and `scroll` is on, elided
// otherwise.
Marquee {
    id: line

    required property QtObject skin
    property alias text: label.text
    property alias role: label.role
    property alias secondary: label.secondary
    property alias color: label.color

    // Measured apart from the label, whose own width follows the result.
    contentWidth: Math.ceil(metrics.advanceWidth)
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    SkinText {
        id: label

        skin: line.skin
        width: line.scrolling ? line.contentWidth : Math.min(line.contentWidth, line.maxWidth)
        elide: line.scrolling ? Text.ElideNone : Text.ElideRight
    }
    TextMetrics {
        id: metrics

        font: label.font
        text: label.text
    }
}
