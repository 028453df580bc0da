pragma ComponentBehavior: Bound

import QtQuick

// What stays of the widgets after a tap hid them: a small tab at their edge that brings them back.
Item {
    id: handle

    property QtObject skin
    property bool hovered: false

    implicitWidth: skin.px(72) + 2 * skin.margin
    implicitHeight: skin.px(10) + 2 * skin.margin

    Rectangle {
        anchors.fill: parent
        anchors.margins: handle.skin.margin
        radius: height / 2
        color: handle.hovered ? handle.skin.accent : handle.skin.surface
        border.width: handle.skin.strokeWidth
        border.color: handle.skin.stroke

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 3
            height: handle.skin.px(2)
            radius: height / 2
            color: handle.hovered ? handle.skin.textOnAccent : handle.skin.foregroundSecondary
        }
    }
}
