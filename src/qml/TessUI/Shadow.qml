pragma ComponentBehavior: Bound

import QtQuick

// A soft shadow around a rounded surface, drawn as a few fading outlines so it needs no shader
// and shows on every scene graph backend. Place it inside the surface's background, first.
Item {
    id: shadow

    property real radius: Theme.radiusLarge

    anchors.fill: parent
    z: -1

    Repeater {
        model: Theme.shadowLayers

        Rectangle {
            required property int index
            readonly property int spread: (index + 1) * Theme.shadowStep

            anchors.fill: parent
            anchors.margins: -spread
            anchors.topMargin: -spread / 2
            anchors.bottomMargin: -spread * 3 / 2
            radius: shadow.radius + spread
            color: "transparent"
            border.width: Theme.shadowStep
            border.color: Qt.rgba(0, 0, 0, Theme.shadowOpacity * (Theme.shadowLayers - index) / Theme.shadowLayers)
        }
    }
}
