pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// One entry on the time axis: its times, subject or title, and type, tinted with the subject's
// colour (breaks and free periods stay neutral).
Rectangle {
    id: block

    required property var entry
    required property var subject
    required property string typeText
    property bool selected: false
    // Some weeks or days give the entry another subject or title.
    property bool overridden: false
    readonly property bool lesson: block.entry.type === "class" || block.entry.type === "activity"
    readonly property color tint: block.subject && block.subject.color ? block.subject.color
                                                                       : block.lesson ? Theme.accent : Theme.textTertiary
    readonly property string heading: block.entry.title ? (block.subject ? qsTr("%1 – %2").arg(block.subject.name).arg(block.entry.title)
                                                                         : block.entry.title)
                                                        : block.subject ? block.subject.name : block.typeText

    signal clicked

    radius: Theme.radius
    color: Qt.rgba(block.tint.r, block.tint.g, block.tint.b, block.selected ? 0.32 : block.lesson ? 0.18 : 0.10)
    border.width: block.selected ? Theme.focusWidth : Theme.strokeWidth
    border.color: block.selected ? Theme.accent : Qt.rgba(block.tint.r, block.tint.g, block.tint.b, 0.45)
    Accessible.role: Accessible.ListItem
    Accessible.name: block.overridden ? qsTr("%1, %2 to %3, changed in some weeks").arg(block.heading).arg(block.entry.startTime).arg(block.entry.endTime)
                                      : qsTr("%1, %2 to %3").arg(block.heading).arg(block.entry.startTime).arg(block.entry.endTime)

    Rectangle {
        width: 4
        height: parent.height - 2 * Theme.spacingXS
        x: Theme.spacingXS
        y: Theme.spacingXS
        radius: 2
        color: block.tint
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingM
        spacing: Theme.spacingM
        clip: true

        Icon {
            visible: block.height >= 28
            name: block.subject && block.subject.icon ? block.subject.icon
                                                      : block.lesson ? "ic_fluent_book_20_regular" : "ic_fluent_drink_coffee_20_regular"
            size: Theme.iconSize
            // Dark subject colours need lifting to stay visible on their own tint.
            color: Theme.dark ? Qt.lighter(block.tint, 1.6) : block.tint
        }
        TextBlock {
            Layout.fillWidth: true
            text: block.heading
            strong: block.lesson
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            font.pixelSize: block.height < 28 ? Theme.captionSize : Theme.bodySize
        }
        Icon {
            visible: block.overridden
            name: "ic_fluent_calendar_edit_20_regular"
            size: Theme.iconSize
            color: Theme.textSecondary
        }
        CaptionLabel {
            text: qsTr("%1–%2").arg(block.entry.startTime).arg(block.entry.endTime)
            wrapMode: Text.NoWrap
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: block.clicked()
    }
}
