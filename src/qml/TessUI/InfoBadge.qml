pragma ComponentBehavior: Bound

import QtQuick

// A small count or dot that marks news on an icon or entry (updates available, unread notices).
Rectangle {
    id: badge

    property int value: -1
    property int severity: Theme.Informational
    readonly property bool dot: value < 0

    implicitWidth: dot ? Theme.spacingM : Math.max(Theme.iconSize, label.implicitWidth + Theme.spacingM)
    implicitHeight: dot ? Theme.spacingM : Theme.iconSize
    radius: height / 2
    color: badge.severity === Theme.Informational ? Theme.accent : Theme.severityColor(badge.severity)

    Text {
        id: label

        anchors.centerIn: parent
        visible: !badge.dot
        text: badge.value
        font.family: Theme.fontFamily
        font.pixelSize: Theme.captionSize - Theme.spacingXS
        font.weight: Theme.weightStrong
        color: Theme.textOnAccent
    }
}
