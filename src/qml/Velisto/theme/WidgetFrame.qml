pragma ComponentBehavior: Bound

import QtQuick

// The surface behind one widget: a frosted rounded island with a soft shadow. The frame's own
// rectangle includes the shadow's margin, because the window shows nothing outside the widgets'
// rectangles. Children go into the content area.
Item {
    id: frame

    property QtObject skin
    // Place in the row, for themes that join the widgets into one shape.
    property bool first: true
    property bool last: true
    // Lifted while dragged or focused in edit mode.
    property bool raised: false
    property real contentImplicitWidth: 0
    default property alias content: body.data

    implicitWidth: Math.max(skin.widgetHeight, contentImplicitWidth + 2 * skin.paddingX) + 2 * skin.margin
    implicitHeight: skin.widgetHeight + 2 * skin.margin

    Item {
        id: card

        anchors.fill: parent
        anchors.margins: frame.skin.margin
        readonly property real radius: Math.min(frame.skin.radius, height / 2)

        Repeater {
            model: 4

            Rectangle {
                required property int index
                readonly property real spread: (index + 1) * frame.skin.margin / 4

                anchors.fill: parent
                anchors.margins: -spread
                anchors.topMargin: -spread / 2
                anchors.bottomMargin: -spread * 1.4
                radius: card.radius + spread
                color: "transparent"
                border.width: Math.max(1, frame.skin.margin / 4)
                border.color: Qt.rgba(frame.skin.shadow.r, frame.skin.shadow.g, frame.skin.shadow.b,
                                      frame.skin.shadowStrength * (frame.raised ? 1.6 : 1) * (4 - index) / 10)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: frame.skin.surface
            border.width: frame.skin.strokeWidth
            border.color: frame.raised ? frame.skin.accent : frame.skin.stroke
        }
        // A faint highlight along the edge gives the glass its thickness (the lighting effect).
        Rectangle {
            visible: frame.skin.lighting
            anchors.fill: parent
            anchors.margins: frame.skin.strokeWidth
            radius: card.radius - frame.skin.strokeWidth
            color: "transparent"
            border.width: 1
            border.color: frame.skin.dark ? "#0dffffff" : "#a6ffffff"
        }
        Item {
            id: body

            anchors.fill: parent
            anchors.leftMargin: frame.skin.paddingX
            anchors.rightMargin: frame.skin.paddingX
        }
    }
}
