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

        CardImage {
            anchors.fill: parent
            anchors.margins: -frame.skin.margin
            radius: card.radius
            margin: frame.skin.margin
            blur: frame.skin.margin * 0.7
            offset: frame.skin.margin / 4
            shadow: Qt.rgba(frame.skin.shadow.r, frame.skin.shadow.g, frame.skin.shadow.b,
                            frame.skin.shadowStrength * (frame.raised ? 1.6 : 1) * 0.8)
            surface: frame.skin.surface
            stroke: frame.raised ? frame.skin.accent : frame.skin.stroke
            strokeWidth: frame.skin.strokeWidth
            // A faint highlight along the edge gives the glass its thickness (the lighting effect).
            highlight: !frame.skin.lighting ? "transparent" : frame.skin.dark ? "#0dffffff" : "#a6ffffff"
        }
        Item {
            id: body

            anchors.fill: parent
            anchors.leftMargin: frame.skin.paddingX
            anchors.rightMargin: frame.skin.paddingX
        }
    }
}
