pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "schedule_text.js" as ScheduleText

// The chosen entry: type, times, subject and title, applied together; and what it teaches in one
// week and day of the cycle, where a per-week override can give it another subject or title.
Flickable {
    id: panel

    required property var editor
    required property var day
    required property var entry
    required property int cycle
    readonly property var types: ["class", "break", "activity", "free", "preparation"]
    readonly property var typeNames: [qsTr("Class"), qsTr("Break"), qsTr("Activity"), qsTr("Free period"), qsTr("Preparation")]
    // "No subject" first, then the subjects of the schedule.
    readonly property var subjectChoices: [{ id: "", name: qsTr("No subject") }].concat(panel.editor.subjects)
    readonly property string startText: ScheduleText.paddedTime(startField.text)
    readonly property string endText: ScheduleText.paddedTime(endField.text)
    readonly property var weekdays: panel.day ? (panel.day.dayOfWeek ?? []) : []
    readonly property int overrideWeek: weekBox.currentIndex + 1
    readonly property int overrideDay: panel.weekdays.length > 0 ? panel.weekdays[Math.max(0, dayBox.currentIndex)] : 0
    readonly property string overrideId: {
        panel.editor.overrides
        return panel.entry && panel.overrideDay > 0
               ? panel.editor.findOverride(panel.entry.id, [panel.overrideDay], [panel.overrideWeek]) : ""
    }
    readonly property var effective: {
        panel.editor.overrides
        panel.editor.entriesRevision
        return panel.entry && panel.overrideDay > 0
               ? panel.editor.getEntryOverride(panel.entry.id, panel.overrideWeek, panel.overrideDay) : null
    }

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    function subjectIndex(subjectId): int {
        return Math.max(0, panel.subjectChoices.findIndex(choice => choice.id === (subjectId ?? "")))
    }

    function sync() {
        if (!panel.entry)
            return
        typeBox.currentIndex = Math.max(0, panel.types.indexOf(panel.entry.type))
        startField.text = panel.entry.startTime
        endField.text = panel.entry.endTime
        subjectBox.currentIndex = panel.subjectIndex(panel.entry.subjectId)
        titleField.text = panel.entry.title ?? ""
    }

    function syncOverride() {
        const found = panel.overrideId.length > 0 ? panel.editor.overrides.find(item => item.id === panel.overrideId) : null
        overrideSubjectBox.currentIndex = panel.subjectIndex(found ? found.subjectId : "")
        overrideTitleField.text = found && found.title ? found.title : ""
    }

    // Times go to the schedule zero-padded, as entries sort by their start text.
    function apply() {
        if (!panel.entry)
            return
        panel.editor.updateEntry(panel.entry.id, panel.types[typeBox.currentIndex],
                                 panel.startText.length > 0 ? panel.startText : startField.text.trim(),
                                 panel.endText.length > 0 ? panel.endText : endField.text.trim(),
                                 panel.subjectChoices[subjectBox.currentIndex].id, titleField.text.trim())
    }

    function applyOverride() {
        if (!panel.entry || panel.overrideDay < 1)
            return
        const subject = panel.subjectChoices[overrideSubjectBox.currentIndex].id
        const title = overrideTitleField.text.trim()
        if (panel.overrideId.length > 0)
            panel.editor.updateOverride(panel.overrideId, subject, title)
        else
            panel.editor.addOverride(panel.entry.id, [panel.overrideDay], [panel.overrideWeek], subject, title)
    }

    onEntryChanged: {
        panel.sync()
        panel.syncOverride()
    }
    onOverrideIdChanged: panel.syncOverride()
    onOverrideWeekChanged: panel.syncOverride()
    onOverrideDayChanged: panel.syncOverride()

    ColumnLayout {
        id: column

        width: panel.width
        spacing: Theme.spacingM

        Card {
            Layout.fillWidth: true
            visible: panel.entry === null

            EmptyState {
                width: parent.width
                height: 180
                iconName: "ic_fluent_edit_20_regular"
                text: qsTr("Choose an entry on the time axis to edit it.")
            }
        }

        Card {
            Layout.fillWidth: true
            visible: panel.entry !== null

            ColumnLayout {
                width: parent.width
                spacing: Theme.spacingS

                BodyStrongLabel { text: qsTr("Entry") }
                CaptionLabel { text: qsTr("Type") }
                ComboBox {
                    id: typeBox

                    objectName: "entryTypeBox"
                    Layout.fillWidth: true
                    model: panel.typeNames
                    Accessible.name: qsTr("Type")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingM

                    ColumnLayout {
                        spacing: Theme.spacingXS

                        CaptionLabel { text: qsTr("Starts") }
                        TextField {
                            id: startField

                            objectName: "entryStartField"
                            Layout.preferredWidth: 120
                            placeholderText: "08:00"
                            Accessible.name: qsTr("Start time")
                            onAccepted: panel.apply()
                        }
                    }
                    ColumnLayout {
                        spacing: Theme.spacingXS

                        CaptionLabel { text: qsTr("Ends") }
                        TextField {
                            id: endField

                            objectName: "entryEndField"
                            Layout.preferredWidth: 120
                            placeholderText: "08:40"
                            Accessible.name: qsTr("End time")
                            onAccepted: panel.apply()
                        }
                    }
                }
                CaptionLabel { text: qsTr("Subject") }
                ComboBox {
                    id: subjectBox

                    objectName: "entrySubjectBox"
                    Layout.fillWidth: true
                    model: panel.subjectChoices
                    textRole: "name"
                    Accessible.name: qsTr("Subject")
                }
                CaptionLabel { text: qsTr("Title") }
                TextField {
                    id: titleField

                    objectName: "entryTitleField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Shown instead of or beside the subject")
                    Accessible.name: qsTr("Title")
                    onAccepted: panel.apply()
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacingS
                    spacing: Theme.spacingM

                    Button {
                        objectName: "removeEntryButton"
                        Layout.fillWidth: true
                        text: qsTr("Remove")
                        iconName: "ic_fluent_delete_20_regular"
                        Accessible.name: qsTr("Remove entry (Delete)")
                        onClicked: panel.editor.removeEntry(panel.entry.id)
                    }
                    AccentButton {
                        objectName: "applyEntryButton"
                        Layout.fillWidth: true
                        text: qsTr("Apply")
                        iconName: "ic_fluent_checkmark_20_regular"
                        onClicked: panel.apply()
                    }
                }
            }
        }

        Card {
            Layout.fillWidth: true
            visible: panel.entry !== null

            ColumnLayout {
                width: parent.width
                spacing: Theme.spacingS

                BodyStrongLabel { text: qsTr("In one week") }
                CaptionLabel {
                    Layout.fillWidth: true
                    visible: panel.weekdays.length === 0
                    text: qsTr("Per-week changes need a day of the week; a day for a specific date has none.")
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: panel.weekdays.length > 0
                    spacing: Theme.spacingM

                    ComboBox {
                        id: weekBox

                        objectName: "overrideWeekBox"
                        Layout.fillWidth: true
                        model: Array.from({ length: panel.cycle }, (_, index) => qsTr("Week %1").arg(index + 1))
                        Accessible.name: qsTr("Week of the cycle")
                    }
                    ComboBox {
                        id: dayBox

                        objectName: "overrideDayBox"
                        Layout.fillWidth: true
                        model: panel.weekdays.map(weekday => Qt.locale().dayName(weekday % 7, Locale.ShortFormat))
                        Accessible.name: qsTr("Day of the week")
                    }
                }
                InfoBar {
                    objectName: "effectiveLesson"
                    Layout.fillWidth: true
                    visible: panel.effective !== null
                    closable: false
                    severity: panel.overrideId.length > 0 ? Theme.Success : Theme.Informational
                    title: panel.overrideId.length > 0 ? qsTr("Changed for this week") : qsTr("As every week")
                    message: {
                        if (!panel.effective)
                            return ""
                        const name = panel.editor.subjectNameById(panel.effective.subjectId ?? "")
                        const title = panel.effective.title ?? ""
                        return [name, title].filter(part => part.length > 0).join(" – ") || qsTr("No subject")
                    }
                }
                CaptionLabel { visible: panel.weekdays.length > 0; text: qsTr("Subject in this week") }
                ComboBox {
                    id: overrideSubjectBox

                    objectName: "overrideSubjectBox"
                    Layout.fillWidth: true
                    visible: panel.weekdays.length > 0
                    model: panel.subjectChoices
                    textRole: "name"
                    Accessible.name: qsTr("Subject in this week")
                }
                TextField {
                    id: overrideTitleField

                    objectName: "overrideTitleField"
                    Layout.fillWidth: true
                    visible: panel.weekdays.length > 0
                    placeholderText: qsTr("Title in this week (optional)")
                    Accessible.name: qsTr("Title in this week")
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: panel.weekdays.length > 0
                    spacing: Theme.spacingM

                    Button {
                        objectName: "clearOverrideButton"
                        Layout.fillWidth: true
                        text: qsTr("As every week")
                        enabled: panel.overrideId.length > 0
                        onClicked: panel.editor.removeOverride(panel.overrideId)
                    }
                    AccentButton {
                        objectName: "setOverrideButton"
                        Layout.fillWidth: true
                        text: qsTr("Set for this week")
                        enabled: overrideSubjectBox.currentIndex > 0 || overrideTitleField.text.trim().length > 0
                        onClicked: panel.applyOverride()
                    }
                }
            }
        }
    }
}
