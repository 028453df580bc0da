pragma ComponentBehavior: Bound

import QtQuick
import TessUI
import Velisto.theme

// Stands in for the row while no widget is shown, so the widgets can always be found and edited.
WidgetFrame {
    id: hint

    signal activated

    contentImplicitWidth: row.implicitWidth
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("No widgets. Add widgets")
    Keys.onSpacePressed: hint.activated()
    Keys.onReturnPressed: hint.activated()

    Row {
        id: row

        anchors.centerIn: parent
        spacing: hint.skin.px(10)

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "ic_fluent_apps_20_regular"
            size: hint.skin.px(20)
            color: hint.skin.accent
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter

            Text {
                text: qsTr("No widgets")
                color: hint.skin.foreground
                font.family: hint.skin.fontFamily
                font.weight: hint.skin.titleWeight
                font.pixelSize: hint.skin.bodySize
            }
            Text {
                text: qsTr("Click to add some")
                color: hint.skin.foregroundSecondary
                font.family: hint.skin.fontFamily
                font.pixelSize: hint.skin.captionSize
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: hint.activated()
    }
}
