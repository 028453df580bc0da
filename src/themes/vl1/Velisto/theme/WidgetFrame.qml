pragma ComponentBehavior: Bound

import QtQuick

// One segment of the classic bar: the widgets sit side by side in one solid strip, rounded only
// at its two ends, parted by hairlines, with the cyan line running along the bottom.
Item {
    id: frame

    property QtObject skin
    property bool first: true
    property bool last: true
    property bool raised: false
    property real contentImplicitWidth: 0
    default property alias content: body.data

    implicitWidth: Math.max(skin.widgetHeight, contentImplicitWidth + 2 * skin.paddingX)
    implicitHeight: skin.widgetHeight

    // A rounded strip whose inner ends are squared off where the next segment joins on.
    Rectangle {
        id: strip

        anchors.fill: parent
        radius: Math.min(frame.skin.radius, height / 2)
        color: frame.raised ? frame.skin.surfaceRaised : frame.skin.surface
    }
    Rectangle {
        visible: !frame.first
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: strip.radius
        color: strip.color
    }
    Rectangle {
        visible: !frame.last
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: strip.radius
        color: strip.color
    }
    Rectangle {
        visible: !frame.first
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: parent.height * 0.5
        color: frame.skin.divider
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: frame.first ? strip.radius : 0
        anchors.rightMargin: frame.last ? strip.radius : 0
        height: frame.skin.underline
        color: frame.raised ? frame.skin.foreground : frame.skin.accent
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.leftMargin: frame.skin.paddingX
        anchors.rightMargin: frame.skin.paddingX
        anchors.bottomMargin: frame.skin.underline
    }
}
