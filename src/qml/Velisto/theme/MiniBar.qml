pragma ComponentBehavior: Bound

import QtQuick

// The slim bar of mini mode: the current lesson and its countdown on a pill, with the lesson's
// progress as a hairline along the bottom.
Item {
    id: bar

    property QtObject skin
    property string status: "free"
    property string title
    property string countdown
    property real progress: 0

    implicitWidth: row.implicitWidth + 2 * skin.paddingX + 2 * skin.margin
    implicitHeight: skin.miniHeight + 2 * skin.margin

    Rectangle {
        id: pill

        anchors.fill: parent
        anchors.margins: bar.skin.margin
        radius: Math.min(bar.skin.radius, height / 2)
        color: bar.skin.surface
        border.width: bar.skin.strokeWidth
        border.color: bar.skin.stroke
        clip: true

        Row {
            id: row

            anchors.centerIn: parent
            spacing: bar.skin.px(10)

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: bar.skin.px(8)
                height: width
                radius: width / 2
                color: bar.skin.statusColor(bar.status)
            }
            Text {
                // Drawn as the widgets' texts are (SkinText).
                renderType: Text.NativeRendering
                anchors.verticalCenter: parent.verticalCenter
                text: bar.title
                color: bar.skin.foreground
                font.family: bar.skin.fontFamily
                font.weight: bar.skin.titleWeight
                font.pixelSize: bar.skin.bodySize
            }
            Text {
                renderType: Text.NativeRendering
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: bar.countdown
                color: bar.skin.foregroundSecondary
                font.family: bar.skin.fontFamily
                font.weight: bar.skin.fontWeight
                font.pixelSize: bar.skin.bodySize
            }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: pill.radius
            anchors.bottomMargin: bar.skin.px(3)
            width: (parent.width - 2 * pill.radius) * Math.max(0, Math.min(1, bar.progress))
            height: bar.skin.px(2)
            radius: height / 2
            color: bar.skin.statusColor(bar.status)
            visible: bar.progress > 0 && bar.progress < 1
        }
    }
}
