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

        // Elevation level 1: two soft tinted halos, heavier beneath.
        Repeater {
            model: 3

            Rectangle {
                required property int index
                readonly property real spread: (index + 1) * frame.skin.margin / 3

                anchors.fill: parent
                anchors.margins: -spread
                anchors.topMargin: -spread / 3
                anchors.bottomMargin: -spread * 1.6
                radius: card.radius + spread
                color: "transparent"
                border.width: Math.max(1, frame.skin.margin / 3)
                border.color: Qt.rgba(frame.skin.shadow.r, frame.skin.shadow.g, frame.skin.shadow.b,
                                      frame.skin.shadowStrength * (3 - index) / 6)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: frame.raised ? frame.skin.container : frame.skin.surface

            Behavior on color {
                ColorAnimation { duration: frame.skin.duration }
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
