pragma ComponentBehavior: Bound

import QtQuick

// The classic slim strip: a cyan tab with the countdown, then the lesson, on the solid bar.
Item {
    id: bar

    property QtObject skin
    property string status: "free"
    property string title
    property string countdown
    property real progress: 0

    implicitWidth: tab.width + label.implicitWidth + 2 * skin.paddingX
    implicitHeight: skin.miniHeight

    Rectangle {
        anchors.fill: parent
        radius: Math.min(bar.skin.radius, height / 2)
        color: bar.skin.surface
        clip: true

        Rectangle {
            id: tab

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.max(bar.skin.px(58), count.implicitWidth + bar.skin.px(20))
            radius: parent.radius
            color: bar.skin.statusColor(bar.status)
            visible: bar.countdown.length > 0

            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.radius
                color: parent.color
            }
            Text {
                id: count

                // Drawn as the widgets' texts are (SkinText).
                renderType: Text.NativeRendering
                anchors.centerIn: parent
                text: bar.countdown
                color: bar.skin.textOnAccent
                font.family: bar.skin.fontFamily
                font.weight: Font.DemiBold
                font.pixelSize: bar.skin.bodySize
            }
        }
        Text {
            id: label

            renderType: Text.NativeRendering
            anchors.left: tab.visible ? tab.right : parent.left
            anchors.leftMargin: bar.skin.paddingX
            anchors.verticalCenter: parent.verticalCenter
            text: bar.title
            color: bar.skin.foreground
            font.family: bar.skin.fontFamily
            font.weight: bar.skin.titleWeight
            font.pixelSize: bar.skin.bodySize
            font.letterSpacing: 0.4
        }
        Rectangle {
            anchors.left: tab.visible ? tab.right : parent.left
            anchors.bottom: parent.bottom
            width: (parent.width - (tab.visible ? tab.width : 0)) * Math.max(0, Math.min(1, bar.progress))
            height: bar.skin.px(2)
            color: bar.skin.accent
        }
    }
}
