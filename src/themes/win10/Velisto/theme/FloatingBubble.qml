pragma ComponentBehavior: Bound

import QtQuick

// The floating widget as a small square tile: the countdown in thin figures over the accent bar.
Item {
    id: bubble

    property QtObject skin
    property string status: "free"
    property string title
    property string countdown
    property real progress: 0

    implicitWidth: skin.px(96) + 2 * skin.margin
    implicitHeight: skin.px(64) + 2 * skin.margin

    Rectangle {
        anchors.fill: parent
        anchors.margins: bubble.skin.margin
        color: bubble.skin.surface
        border.width: bubble.skin.strokeWidth
        border.color: bubble.skin.stroke

        Column {
            anchors.left: parent.left
            anchors.leftMargin: bubble.skin.px(10)
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -bubble.skin.px(2)

            Text {
                text: bubble.countdown.length > 0 ? bubble.countdown : "--"
                color: bubble.skin.foreground
                font.family: bubble.skin.fontFamily
                font.weight: Font.Light
                font.pixelSize: bubble.skin.px(22)
            }
            Text {
                width: bubble.skin.px(76)
                text: bubble.title
                elide: Text.ElideRight
                color: bubble.skin.foregroundSecondary
                font.family: bubble.skin.fontFamily
                font.pixelSize: bubble.skin.captionSize
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.8
            }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: parent.width * Math.max(0.04, Math.min(1, bubble.progress))
            height: bubble.skin.px(4)
            color: bubble.skin.statusColor(bubble.status)
        }
    }
}
