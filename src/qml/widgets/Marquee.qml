pragma ComponentBehavior: Bound

import QtQuick

// A line no wider than `maxWidth`. Content that does not fit scrolls slowly to its end and back
// when `scroll` is on, and is cut at the edge otherwise. Children go into one row.
Item {
    id: marquee

    property real maxWidth: 200
    property bool scroll: true
    property real speed: 36
    default property alias content: row.data
    property alias spacing: row.spacing
    // Natural width of the content; a child that elides itself gives its full width here.
    property real contentWidth: row.implicitWidth
    readonly property real overflow: Math.max(0, contentWidth - maxWidth)
    readonly property bool scrolling: scroll && overflow > 1

    implicitWidth: Math.ceil(Math.min(contentWidth, maxWidth))
    implicitHeight: row.implicitHeight
    clip: true

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        x: 0
    }

    SequentialAnimation {
        running: marquee.scrolling && marquee.visible
        loops: Animation.Infinite
        onRunningChanged: {
            if (!running)
                row.x = 0
        }

        PauseAnimation {
            duration: 1600
        }
        NumberAnimation {
            target: row
            property: "x"
            from: 0
            to: -marquee.overflow
            duration: 1000 * marquee.overflow / marquee.speed
            easing.type: Easing.InOutSine
        }
        PauseAnimation {
            duration: 1600
        }
        NumberAnimation {
            target: row
            property: "x"
            to: 0
            duration: 1000 * marquee.overflow / marquee.speed
            easing.type: Easing.InOutSine
        }
    }
}
