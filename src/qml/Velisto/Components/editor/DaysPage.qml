pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "schedule_text.js" as ScheduleText

// The days of the schedule: the list on the left (add, duplicate, remove), and for the chosen day
// when it applies (days of the week, weeks of the cycle, a date) and its entries on a time axis
// with the chosen entry's form beside it.
Item {
    id: page

    required property var editor
    readonly property var days: page.editor.days
    property string dayId: page.days.length > 0 ? page.days[0].id : ""
    readonly property int dayIndex: page.days.findIndex(day => day.id === page.dayId)
    readonly property var day: page.dayIndex >= 0 ? page.days[page.dayIndex] : null
    // Entries come from the entries snapshot, which follows every entry edit.
    readonly property var entries: {
        page.editor.entriesRevision
        const data = page.editor.entriesData
        return page.dayIndex >= 0 && page.dayIndex < data.length ? data[page.dayIndex].entries : []
    }
    property string entryId: ""
    readonly property var entry: page.entries.find(item => item.id === page.entryId) ?? null
    readonly property int cycle: Math.max(1, page.editor.meta.maxWeekCycle)

    function addNew() {
        if (page.day)
            timeline.addEntry()
        else
            page.addDay()
    }

    function removeSelected() {
        if (page.entry)
            page.editor.removeEntry(page.entryId)
        else if (page.day)
            removeDayDialog.open()
    }

    // A new day serves the first weekday from Monday to Friday that no day serves yet.
    function addDay() {
        const taken = page.days.reduce((all, day) => all.concat(day.dayOfWeek ?? []), [])
        let weekday = 1
        while (weekday < 5 && taken.indexOf(weekday) >= 0)
            weekday += 1
        const created = page.editor.addDay([weekday], "all", "")
        if (created.length > 0)
            page.dayId = created
    }

    function step(offset: int) {
        const next = Math.max(0, Math.min(page.days.length - 1, page.dayIndex + offset))
        if (next >= 0 && next < page.days.length)
            page.dayId = page.days[next].id
    }

    function weeksText(weeks): string {
        if (weeks === null || weeks === undefined || weeks === "all")
            return qsTr("every week")
        if (Array.isArray(weeks))
            return weeks.length === 1 ? qsTr("week %1").arg(weeks[0]) : qsTr("weeks %1").arg(weeks.join(", "))
        return qsTr("every cycle from week %1").arg(weeks)
    }

    function dayTitle(day): string {
        const weekdays = (day.dayOfWeek ?? []).map(weekday => Qt.locale().dayName(weekday % 7, Locale.ShortFormat))
        if (day.date)
            return weekdays.length > 0 ? qsTr("%1 (also %2)").arg(day.date).arg(weekdays.join(", ")) : day.date
        return weekdays.length > 0 ? weekdays.join(", ") : qsTr("No day chosen")
    }

    function daySubtitle(day, index: int): string {
        page.editor.entriesRevision
        const current = page.editor.entriesData[index]
        const count = current ? current.entries.length : 0
        const entriesText = count === 1 ? qsTr("1 entry") : qsTr("%1 entries").arg(count)
        if (day.date)
            return qsTr("Specific date · %1").arg(entriesText)
        return qsTr("%1 · %2").arg(page.weeksText(day.weeks)).arg(entriesText)
    }

    onDaysChanged: {
        if (page.dayIndex < 0 && page.days.length > 0)
            page.dayId = page.days[0].id
    }
    onDayIdChanged: page.entryId = ""

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXL
        anchors.topMargin: Theme.spacingS
        spacing: Theme.spacingL

        ColumnLayout {
            Layout.preferredWidth: 250
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.spacingM

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingS

                SubtitleLabel {
                    Layout.fillWidth: true
                    text: qsTr("Days")
                }
                ToolButton {
                    objectName: "addDayButton"
                    iconName: "ic_fluent_add_20_regular"
                    Accessible.name: qsTr("Add day")
                    onClicked: page.addDay()
                }
                ToolButton {
                    objectName: "duplicateDayButton"
                    iconName: "ic_fluent_copy_20_regular"
                    enabled: page.day !== null
                    Accessible.name: qsTr("Duplicate day")
                    onClicked: {
                        const copy = page.editor.duplicateDay(page.dayId)
                        if (copy.length > 0)
                            page.dayId = copy
                    }
                }
                ToolButton {
                    objectName: "removeDayButton"
                    iconName: "ic_fluent_delete_20_regular"
                    enabled: page.day !== null
                    Accessible.name: qsTr("Remove day")
                    onClicked: removeDayDialog.open()
                }
            }
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: Theme.spacingS

                ListView {
                    id: dayList

                    objectName: "dayList"
                    anchors.fill: parent
                    clip: true
                    activeFocusOnTab: true
                    // The chosen day is kept by id: a rebuilt model resets the view's index.
                    keyNavigationEnabled: false
                    model: page.days
                    currentIndex: page.dayIndex
                    boundsBehavior: Flickable.StopAtBounds
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Days")
                    Keys.onUpPressed: page.step(-1)
                    Keys.onDownPressed: page.step(1)
                    ScrollBar.vertical: ScrollBar {}

                    delegate: ChoiceRow {
                        id: dayRow

                        required property var modelData
                        required property int index

                        objectName: "dayRow" + dayRow.index
                        width: ListView.view.width
                        selected: dayRow.modelData.id === page.dayId
                        iconName: dayRow.modelData.date ? "ic_fluent_calendar_date_20_regular"
                                                        : "ic_fluent_calendar_week_start_20_regular"
                        text: page.dayTitle(dayRow.modelData)
                        description: page.daySubtitle(dayRow.modelData, dayRow.index)
                        Accessible.name: text + ", " + description
                        onClicked: page.dayId = dayRow.modelData.id
                    }
                }
                EmptyState {
                    anchors.fill: parent
                    visible: page.days.length === 0
                    text: qsTr("No days yet. Add one with + or Ctrl+N.")
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacingM
            visible: page.day !== null

            DaySettings {
                objectName: "daySettings"
                Layout.fillWidth: true
                editor: page.editor
                day: page.day
                cycle: page.cycle
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spacingL

                DayTimeline {
                    id: timeline

                    objectName: "dayTimeline"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    editor: page.editor
                    dayId: page.dayId
                    entries: page.entries
                    selectedId: page.entryId
                    onSelected: id => page.entryId = id
                }
                EntryPanel {
                    objectName: "entryPanel"
                    Layout.preferredWidth: 340
                    Layout.fillWidth: false
                    Layout.fillHeight: true
                    editor: page.editor
                    day: page.day
                    entry: page.entry
                    cycle: page.cycle
                }
            }
        }
        EmptyState {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.day === null
            text: qsTr("Choose a day on the left to see its entries.")
        }
    }

    Dialog {
        id: removeDayDialog

        objectName: "removeDayDialog"
        title: qsTr("Remove this day?")
        primaryText: qsTr("Remove")
        onAccepted: page.editor.removeDay(page.dayId)

        BodyLabel {
            width: 420
            text: page.day ? qsTr("%1 is removed with its entries (%2).").arg(page.dayTitle(page.day)).arg(page.entries.length) : ""
        }
    }
}
