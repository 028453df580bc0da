pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// A small round button on a widget in edit mode.
MouseArea {
    id: badge

    property QtObject skin
    property string iconName
    property bool danger: false

    width: skin.px(24)
    height: width
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.Button

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: badge.danger ? (badge.containsMouse ? Qt.darker(Theme.closeHover, 1.1) : Theme.closeHover)
                            : (badge.containsMouse ? Theme.accentHover : Theme.accent)
        border.width: 2
        border.color: badge.skin.dark ? "#202020" : "#ffffff"
    }
    Icon {
        anchors.centerIn: parent
        name: badge.iconName
        size: badge.skin.px(13)
        color: badge.danger ? Theme.closeForeground : Theme.textOnAccent
    }
}
