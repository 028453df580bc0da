pragma ComponentBehavior: Bound

import QtQuick

// A Fluent 1 tile: square acrylic with a hard one-pixel shadow, a reveal border and the accent
// bar along its left edge.
Item {
    id: frame

    property QtObject skin
    property bool first: true
    property bool last: true
    property bool raised: false
    property real contentImplicitWidth: 0
    default property alias content: body.data

    implicitWidth: Math.max(skin.widgetHeight, contentImplicitWidth + 2 * skin.paddingX + skin.accentBar) + 2 * skin.margin
    implicitHeight: skin.widgetHeight + 2 * skin.margin

    Rectangle {
        anchors.fill: tile
        anchors.topMargin: frame.skin.margin - 1
        anchors.leftMargin: 1
        anchors.bottomMargin: -frame.skin.margin + 1
        anchors.rightMargin: -frame.skin.margin + 1
        color: Qt.rgba(0, 0, 0, frame.skin.shadowStrength * (frame.raised ? 1.5 : 1))
    }
    Rectangle {
        id: tile

        anchors.fill: parent
        anchors.margins: frame.skin.margin
        color: frame.skin.surface
        border.width: frame.skin.strokeWidth
        border.color: frame.raised ? frame.skin.accent : frame.skin.stroke

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: frame.skin.accentBar
            color: frame.skin.accent
        }
        // Reveal light along the top edge (the lighting effect).
        Rectangle {
            visible: frame.skin.lighting
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: frame.skin.strokeWidth
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: frame.skin.dark ? "#80ffffff" : "#ffffffff" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
    Item {
        id: body

        anchors.fill: tile
        anchors.leftMargin: frame.skin.paddingX + frame.skin.accentBar
        anchors.rightMargin: frame.skin.paddingX
    }
}
