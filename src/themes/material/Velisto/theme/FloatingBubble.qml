pragma ComponentBehavior: Bound

import QtQuick

// The floating widget as a Material 3 floating action button: a rounded square in the primary
// container colour with the countdown.
Item {
    id: bubble

    property QtObject skin
    property string status: "free"
    property string title
    property string countdown
    property real progress: 0

    implicitWidth: skin.px(72) + 2 * skin.margin
    implicitHeight: implicitWidth

    Rectangle {
        anchors.fill: parent
        anchors.margins: bubble.skin.margin - bubble.skin.px(2)
        anchors.topMargin: bubble.skin.margin
        radius: bubble.skin.px(20)
        color: Qt.rgba(bubble.skin.shadow.r, bubble.skin.shadow.g, bubble.skin.shadow.b, bubble.skin.shadowStrength)
    }
    Rectangle {
        id: fab

        anchors.fill: parent
        anchors.margins: bubble.skin.margin
        radius: bubble.skin.px(18)
        color: bubble.skin.container

        Column {
            anchors.centerIn: parent

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: bubble.countdown.length > 0 ? bubble.countdown : "—"
                color: bubble.skin.textOnContainer
                font.family: bubble.skin.fontFamily
                font.weight: Font.Medium
                font.pixelSize: bubble.skin.px(16)
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: fab.width - bubble.skin.px(24)
                height: bubble.skin.px(4)
                radius: height / 2
                color: Qt.rgba(bubble.skin.textOnContainer.r, bubble.skin.textOnContainer.g, bubble.skin.textOnContainer.b, 0.2)

                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, bubble.progress))
                    height: parent.height
                    radius: height / 2
                    color: bubble.skin.textOnContainer
                }
            }
        }
    }
}
