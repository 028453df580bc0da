pragma ComponentBehavior: Bound

import QtQuick

// The floating widget: a small round badge that stands in for the hidden widgets, with the
// countdown inside a progress ring and the lesson beneath it.
Item {
    id: bubble

    property QtObject skin
    property string status: "free"
    property string title
    property string countdown
    property real progress: 0

    implicitWidth: skin.px(76) + 2 * skin.margin
    implicitHeight: implicitWidth

    Rectangle {
        id: disc

        anchors.fill: parent
        anchors.margins: bubble.skin.margin
        radius: width / 2
        color: bubble.skin.surfaceRaised
        border.width: bubble.skin.strokeWidth
        border.color: bubble.skin.stroke
    }
    // The progress of the lesson as a ring of dots: plain rectangles draw on every backend.
    Repeater {
        model: 24

        Rectangle {
            required property int index
            readonly property real angle: index / 24 * 2 * Math.PI - Math.PI / 2
            readonly property real ring: disc.width / 2 - bubble.skin.px(5)

            width: bubble.skin.px(4)
            height: width
            radius: width / 2
            x: bubble.width / 2 + Math.cos(angle) * ring - width / 2
            y: bubble.height / 2 + Math.sin(angle) * ring - height / 2
            color: index / 24 < bubble.progress ? bubble.skin.statusColor(bubble.status) : bubble.skin.track
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 0

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: bubble.countdown.length > 0 ? bubble.countdown : "··"
            color: bubble.skin.foreground
            font.family: bubble.skin.fontFamily
            font.weight: bubble.skin.displayWeight
            font.pixelSize: bubble.skin.px(16)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, disc.width - bubble.skin.px(18))
            text: bubble.title
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: bubble.skin.foregroundSecondary
            font.family: bubble.skin.fontFamily
            font.pixelSize: bubble.skin.captionSize
        }
    }
}
