pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// An in-app notice shown over the widgets: level icon, title, message, a close button when the
// notice may be closed, and a bar that runs down while the notice stays.
Item {
    id: card

    property QtObject skin
    property string title
    property string message
    // 0 info, 1 announcement, 2 warning, 3 system.
    property int level: 0
    property string iconName
    property url iconSource
    property bool closable: true
    property real remaining: 1
    property real minimumWidth: 0

    signal closeRequested

    readonly property color levelColor: level === 2 ? skin.caution : level === 3 ? skin.foregroundSecondary : skin.accent
    readonly property string levelIcon: iconName.length > 0 ? iconName
                                        : level === 1 ? "ic_fluent_alert_on_20_regular"
                                        : level === 2 ? "ic_fluent_warning_20_filled"
                                        : level === 3 ? "ic_fluent_settings_20_regular"
                                        : "ic_fluent_info_20_regular"

    implicitWidth: Math.max(minimumWidth, Math.min(skin.px(460), texts.implicitWidth + skin.px(40) + (closable ? skin.px(36) : 0)
                                                   + 2 * skin.paddingX) + 2 * skin.margin)
    implicitHeight: Math.max(skin.widgetHeight, texts.implicitHeight + skin.px(20)) + 2 * skin.margin

    Rectangle {
        id: surface

        anchors.fill: parent
        anchors.margins: card.skin.margin
        radius: Math.min(card.skin.radius, card.skin.widgetHeight / 2)
        color: Qt.rgba(card.skin.surfaceRaised.r, card.skin.surfaceRaised.g, card.skin.surfaceRaised.b, 1)
        border.width: card.skin.strokeWidth
        border.color: Qt.tint(card.skin.stroke, Qt.rgba(card.levelColor.r, card.levelColor.g, card.levelColor.b, 0.35))
        clip: true

        Rectangle {
            id: badge

            anchors.left: parent.left
            anchors.leftMargin: card.skin.paddingX - card.skin.px(4)
            anchors.verticalCenter: parent.verticalCenter
            width: card.skin.px(32)
            height: width
            radius: width / 2
            color: Qt.rgba(card.levelColor.r, card.levelColor.g, card.levelColor.b, 0.16)

            Image {
                anchors.centerIn: parent
                visible: card.iconSource.toString().length > 0
                width: card.skin.px(20)
                height: width
                sourceSize: Qt.size(width, height)
                source: card.iconSource
            }
            Icon {
                anchors.centerIn: parent
                visible: card.iconSource.toString().length === 0
                name: card.levelIcon
                size: card.skin.px(18)
                color: card.levelColor
            }
        }
        Column {
            id: texts

            anchors.left: badge.right
            anchors.leftMargin: card.skin.px(12)
            anchors.right: closeButton.visible ? closeButton.left : parent.right
            anchors.rightMargin: card.skin.px(8)
            anchors.verticalCenter: parent.verticalCenter
            spacing: card.skin.px(1)

            Text {
                // Drawn as the widgets' texts are (SkinText).
                renderType: Text.NativeRendering
                width: parent.width
                text: card.title
                elide: Text.ElideRight
                color: card.skin.foreground
                font.family: card.skin.fontFamily
                font.weight: card.skin.titleWeight
                font.pixelSize: card.skin.bodySize
            }
            Text {
                renderType: Text.NativeRendering
                width: parent.width
                visible: text.length > 0
                text: card.message
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                color: card.skin.foregroundSecondary
                font.family: card.skin.fontFamily
                font.pixelSize: card.skin.px(12.5)
            }
        }
        MouseArea {
            id: closeButton

            anchors.right: parent.right
            anchors.rightMargin: card.skin.px(10)
            anchors.verticalCenter: parent.verticalCenter
            width: card.skin.px(26)
            height: width
            visible: card.closable
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close notification")
            onClicked: card.closeRequested()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: closeButton.containsMouse ? card.skin.track : "transparent"
            }
            Icon {
                anchors.centerIn: parent
                name: "ic_fluent_dismiss_20_regular"
                size: card.skin.px(14)
                color: card.skin.foregroundSecondary
            }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: surface.radius
            anchors.bottomMargin: card.skin.px(3)
            width: (parent.width - 2 * surface.radius) * Math.max(0, Math.min(1, card.remaining))
            height: card.skin.px(2)
            radius: height / 2
            color: card.levelColor
            opacity: 0.7
        }
    }
}
