pragma ComponentBehavior: Bound

import QtQuick

// A Material 3 chip bar: the lesson on a tonal stadium, the countdown on a primary chip.
Item {
    id: bar

    property QtObject skin
    property string status: "free"
    property string title
    property string countdown
    property real progress: 0

    implicitWidth: row.implicitWidth + skin.px(28) + 2 * skin.margin
    implicitHeight: skin.miniHeight + 2 * skin.margin

    Rectangle {
        anchors.fill: parent
        anchors.margins: bar.skin.margin
        radius: height / 2
        color: bar.skin.surface

        Row {
            id: row

            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: bar.skin.px(16)
            spacing: bar.skin.px(10)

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
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.countdown.length > 0
                width: count.implicitWidth + bar.skin.px(20)
                height: bar.skin.miniHeight - bar.skin.px(8)
                radius: height / 2
                color: bar.skin.container

                Text {
                    id: count

                    renderType: Text.NativeRendering
                    anchors.centerIn: parent
                    text: bar.countdown
                    color: bar.skin.textOnContainer
                    font.family: bar.skin.fontFamily
                    font.weight: Font.Medium
                    font.pixelSize: bar.skin.bodySize
                }
            }
        }
    }
}
