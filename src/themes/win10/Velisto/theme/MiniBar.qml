pragma ComponentBehavior: Bound

import QtQuick

// A slim Fluent 1 strip: the countdown on a solid accent block, then the lesson on acrylic.
Item {
    id: bar

    property QtObject skin
    property string status: "free"
    property string title
    property string countdown
    property real progress: 0

    implicitWidth: block.width + label.implicitWidth + 2 * skin.paddingX + 2 * skin.margin
    implicitHeight: skin.miniHeight + 2 * skin.margin

    Rectangle {
        anchors.fill: parent
        anchors.margins: bar.skin.margin
        color: bar.skin.surface
        border.width: bar.skin.strokeWidth
        border.color: bar.skin.stroke

        Rectangle {
            id: block

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: bar.countdown.length > 0 ? count.implicitWidth + bar.skin.px(22) : bar.skin.accentBar
            color: bar.skin.statusColor(bar.status)

            Text {
                id: count

                // Drawn as the widgets' texts are (SkinText).
                renderType: Text.NativeRendering
                anchors.centerIn: parent
                visible: bar.countdown.length > 0
                text: bar.countdown
                color: bar.skin.textOnAccent
                font.family: bar.skin.fontFamily
                font.pixelSize: bar.skin.bodySize
            }
        }
        Text {
            id: label

            renderType: Text.NativeRendering
            anchors.left: block.right
            anchors.leftMargin: bar.skin.paddingX
            anchors.verticalCenter: parent.verticalCenter
            text: bar.title
            color: bar.skin.foreground
            font.family: bar.skin.fontFamily
            font.weight: bar.skin.titleWeight
            font.pixelSize: bar.skin.bodySize
        }
        Rectangle {
            anchors.left: block.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: bar.skin.strokeWidth
            width: (parent.width - block.width - bar.skin.strokeWidth) * Math.max(0, Math.min(1, bar.progress))
            height: bar.skin.px(2)
            color: bar.skin.accent
        }
    }
}
