pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "schedule_text.js" as ScheduleText

// The entries of one day on a time axis, each a block from its start to its end in its subject's
// colour. New entries start where the day's last entry ends and last the configured default
// length of their type. Up and Down move between the entries, Delete removes the chosen one.
ColumnLayout {
    id: timeline

    required property var editor
    required property string dayId
    required property var entries
    required property string selectedId
    readonly property real minuteHeight: 1.6
    readonly property int axisStart: {
        const starts = timeline.entries.map(entry => ScheduleText.minutesOf(entry.startTime)).filter(value => value >= 0)
        return Math.min(7 * 60, starts.length > 0 ? Math.floor(Math.min(...starts) / 60) * 60 : 7 * 60)
    }
    readonly property int axisEnd: {
        const ends = timeline.entries.map(entry => ScheduleText.minutesOf(entry.endTime)).filter(value => value >= 0)
        return Math.max(17 * 60, ends.length > 0 ? Math.min(24 * 60, Math.ceil(Math.max(...ends) / 60) * 60) : 17 * 60)
    }
    readonly property var types: [
        { value: "class", text: qsTr("Class") },
        { value: "break", text: qsTr("Break") },
        { value: "activity", text: qsTr("Activity") },
        { value: "free", text: qsTr("Free period") },
        { value: "preparation", text: qsTr("Preparation") }
    ]

    signal selected(string id)

    spacing: Theme.spacingM

    function typeText(value: string): string {
        const found = timeline.types.find(type => type.value === value)
        return found ? found.text : value
    }

    // Minutes of the configured default length of a new entry of `type`.
    function defaultLength(type: string): int {
        const lengths = Configs.data.schedule.default_duration
        if (type === "break" || type === "preparation")
            return lengths.break_
        if (type === "activity")
            return lengths.activity
        return lengths.class_
    }

    function addEntry() {
        const type = timeline.types[typeBox.currentIndex].value
        const ends = timeline.entries.map(entry => ScheduleText.minutesOf(entry.endTime)).filter(value => value >= 0)
        const start = ends.length > 0 ? Math.max(...ends) : 8 * 60
        const end = Math.min(start + timeline.defaultLength(type), 23 * 60 + 59)
        const subjects = timeline.editor.subjects
        const subject = type === "class" && subjects.length > 0 ? subjects[0].id : ""
        const created = timeline.editor.addEntry(timeline.dayId, type, ScheduleText.timeOf(start),
                                                 ScheduleText.timeOf(end), subject, "")
        if (created.length > 0)
            timeline.selected(created)
    }

    function move(step: int) {
        const index = timeline.entries.findIndex(entry => entry.id === timeline.selectedId)
        const next = Math.max(0, Math.min(timeline.entries.length - 1, index < 0 ? 0 : index + step))
        if (next < timeline.entries.length)
            timeline.selected(timeline.entries[next].id)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingM

        SubtitleLabel {
            Layout.fillWidth: true
            text: qsTr("Entries")
        }
        ComboBox {
            id: typeBox

            objectName: "newEntryType"
            Layout.preferredWidth: 150
            model: timeline.types
            textRole: "text"
            Accessible.name: qsTr("Type of the new entry")
        }
        AccentButton {
            objectName: "addEntryButton"
            text: qsTr("Add")
            iconName: "ic_fluent_add_20_regular"
            Accessible.name: qsTr("Add entry (Ctrl+N)")
            onClicked: timeline.addEntry()
        }
    }

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 0

        Flickable {
            id: flick

            objectName: "entryAxis"
            anchors.fill: parent
            anchors.margins: Theme.spacingS
            clip: true
            contentHeight: (timeline.axisEnd - timeline.axisStart) * timeline.minuteHeight + 2 * Theme.spacingL
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Entries of the day")
            Keys.onUpPressed: timeline.move(-1)
            Keys.onDownPressed: timeline.move(1)
            ScrollBar.vertical: ScrollBar {}

            Repeater {
                model: Math.floor((timeline.axisEnd - timeline.axisStart) / 60) + 1

                Item {
                    id: hourLine

                    required property int index

                    y: Theme.spacingL + hourLine.index * 60 * timeline.minuteHeight
                    width: flick.width
                    height: 1

                    CaptionLabel {
                        anchors.verticalCenter: parent.top
                        width: 44
                        horizontalAlignment: Text.AlignRight
                        text: ScheduleText.timeOf(timeline.axisStart + hourLine.index * 60)
                    }
                    Rectangle {
                        x: 52
                        width: parent.width - 52
                        height: 1
                        color: Theme.divider
                    }
                }
            }

            Repeater {
                model: timeline.entries

                EntryBlock {
                    required property var modelData
                    required property int index

                    objectName: "entryBlock" + index
                    x: 60
                    width: flick.width - 68
                    y: Theme.spacingL + (ScheduleText.minutesOf(modelData.startTime) - timeline.axisStart) * timeline.minuteHeight
                    height: Math.max(18, (ScheduleText.minutesOf(modelData.endTime) - ScheduleText.minutesOf(modelData.startTime))
                                         * timeline.minuteHeight - 2)
                    entry: modelData
                    subject: timeline.editor.subjects.find(item => item.id === modelData.subjectId) ?? null
                    typeText: timeline.typeText(modelData.type)
                    selected: modelData.id === timeline.selectedId
                    overridden: timeline.editor.overrides.some(item => item.entryId === modelData.id)
                    onClicked: {
                        flick.forceActiveFocus()
                        timeline.selected(modelData.id)
                    }
                }
            }
        }
        EmptyState {
            anchors.fill: parent
            visible: timeline.entries.length === 0
            iconName: "ic_fluent_clock_20_regular"
            text: qsTr("This day has no entries yet. Add the first with Add or Ctrl+N.")
        }
    }
}
