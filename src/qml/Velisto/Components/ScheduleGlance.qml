pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Today's entries at a glance: times, names and kinds, the current one marked and past ones
// faded. The list is rebuilt only when the day's entries change, not at every refresh.
ColumnLayout {
    id: glance

    // The window's ScheduleStatus, typed loosely as the panel has it.
    required property QtObject status
    property var entries: []
    property string entriesKey
    readonly property var current: status.entry

    function refresh() {
        const runtime = status.runtime
        const list = runtime ? runtime.currentDayEntries : []
        const key = JSON.stringify(list)
        if (key !== entriesKey) {
            entriesKey = key
            entries = list
        }
    }

    spacing: Theme.spacingXS
    Component.onCompleted: refresh()
    onVisibleChanged: refresh()

    Connections {
        target: glance.status.runtime
        enabled: glance.visible
        function onUpdated() {
            glance.refresh()
        }
    }

    CaptionLabel {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacingXS
        secondary: true
        visible: glance.entries.length === 0
        text: qsTr("Nothing scheduled today")
    }
    Repeater {
        objectName: "glanceEntries"
        model: glance.entries

        Rectangle {
            id: row

            required property var modelData
            readonly property bool isCurrent: glance.status.hasEntry && glance.current.id === modelData.id
            readonly property bool isPast: !isCurrent && glance.status.runtime
                                           && modelData.endTime <= glance.status.runtime.currentTime.slice(0, 5)

            Layout.fillWidth: true
            implicitHeight: Theme.listItemHeight - Theme.spacingS
            radius: Theme.radius
            color: isCurrent ? Theme.accentSubtle : "transparent"
            opacity: isPast ? 0.55 : 1

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingM
                anchors.rightMargin: Theme.spacingM
                spacing: Theme.spacingM

                Rectangle {
                    Layout.preferredWidth: 3
                    Layout.preferredHeight: parent.height - 2 * Theme.spacingM
                    radius: 1.5
                    color: row.modelData.type === "class" ? Theme.accent
                           : row.modelData.type === "break" ? Theme.success
                           : row.modelData.type === "activity" ? Theme.caution : Theme.textTertiary
                }
                CaptionLabel {
                    Layout.preferredWidth: 84
                    text: row.modelData.startTime + " – " + row.modelData.endTime
                    secondary: !row.isCurrent
                }
                BodyLabel {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: glance.status.entryName(row.modelData)
                    font.weight: row.isCurrent ? Theme.weightStrong : Theme.weightRegular
                }
                CaptionLabel {
                    visible: row.isCurrent
                    text: glance.status.countdown
                    color: Theme.textAccent
                }
            }
        }
    }
}
