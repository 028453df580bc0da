pragma ComponentBehavior: Bound

import QtQuick

// A Material 3 tonal card in stadium shape with a soft tinted elevation; when lifted it takes the
// primary container colour.
Item {
    id: frame

    property QtObject skin
    property bool first: true
    property bool last: true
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

        // Elevation level 1: a soft tinted halo, heavier beneath.
        CardImage {
            anchors.fill: parent
            anchors.margins: -frame.skin.margin
            radius: card.radius
            margin: frame.skin.margin
            blur: frame.skin.margin * 0.6
            offset: frame.skin.margin * 0.4
            shadow: Qt.rgba(frame.skin.shadow.r, frame.skin.shadow.g, frame.skin.shadow.b, frame.skin.shadowStrength)
            surface: frame.skin.surface
        }
        // Lifted, the card fades to the primary container colour.
        CardImage {
            anchors.fill: parent
            anchors.margins: -frame.skin.margin
            radius: card.radius
            margin: frame.skin.margin
            surface: frame.skin.container
            opacity: frame.raised ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: frame.skin.duration }
            }
        }
        Item {
            id: body

            anchors.fill: parent
            anchors.leftMargin: frame.skin.paddingX
            anchors.rightMargin: frame.skin.paddingX
        }
    }
}
