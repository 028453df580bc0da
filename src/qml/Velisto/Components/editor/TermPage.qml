pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "schedule_text.js" as ScheduleText

// The term: the first day of week 1 and the length of the week cycle. Weeks are counted from the
// start date, so with a two-week cycle week 1, 3, 5 ... are the odd weeks.
ScrollablePage {
    id: page

    required property var editor
    property string startDate: page.editor.meta.startDate
    property int cycle: page.editor.meta.maxWeekCycle
    readonly property bool dateValid: ScheduleText.validDate(page.startDate)
    readonly property bool changed: page.startDate !== page.editor.meta.startDate
                                    || page.cycle !== page.editor.meta.maxWeekCycle

    title: qsTr("Term")

    function apply() {
        if (page.dateValid)
            page.editor.setTimelineSettings(page.startDate, page.cycle)
    }

    Connections {
        target: page.editor
        function onMetaChanged() {
            page.startDate = page.editor.meta.startDate
            page.cycle = page.editor.meta.maxWeekCycle
            dateField.text = page.startDate
        }
    }

    Card {
        Layout.fillWidth: true
        padding: 0

        ColumnLayout {
            width: parent.width
            spacing: 0

            ListItem {
                Layout.fillWidth: true
                iconName: "ic_fluent_calendar_today_20_regular"
                text: qsTr("Start of the term")
                description: page.dateValid ? qsTr("The first day of week 1, as year-month-day")
                                            : qsTr("Enter a date such as 2026-09-01")

                TextField {
                    id: dateField

                    objectName: "startDateField"
                    width: 180
                    text: page.startDate
                    placeholderText: "2026-09-01"
                    inputMask: "9999-99-99"
                    Accessible.name: qsTr("Start of the term")
                    onTextEdited: page.startDate = text
                    onAccepted: page.apply()
                }
            }
            Separator {
                Layout.fillWidth: true
            }
            ListItem {
                Layout.fillWidth: true
                iconName: "ic_fluent_arrow_sync_20_regular"
                text: qsTr("Week cycle")
                description: page.cycle === 1 ? qsTr("Every week follows the same timetable")
                                              : qsTr("The timetable repeats every %1 weeks").arg(page.cycle)

                SpinBox {
                    objectName: "cycleBox"
                    from: 1
                    to: 8
                    value: page.cycle
                    Accessible.name: qsTr("Week cycle length")
                    onValueModified: page.cycle = value
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingM
        spacing: Theme.spacingM

        Item {
            Layout.fillWidth: true
        }
        Button {
            text: qsTr("Revert")
            enabled: page.changed
            onClicked: {
                page.startDate = page.editor.meta.startDate
                page.cycle = page.editor.meta.maxWeekCycle
                dateField.text = page.startDate
            }
        }
        AccentButton {
            objectName: "applyTermButton"
            text: qsTr("Apply")
            iconName: "ic_fluent_checkmark_20_regular"
            enabled: page.changed && page.dateValid
            onClicked: page.apply()
        }
    }
    InfoBar {
        objectName: "todayWeekBar"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXL
        closable: false
        title: qsTr("Today")
        message: qsTr("Week %1 of the term, week %2 of the cycle").arg(AppCentral.scheduleRuntime.currentWeek)
                                                                  .arg(AppCentral.scheduleRuntime.currentWeekOfCycle)
    }
    CaptionLabel {
        Layout.fillWidth: true
        text: qsTr("Days can follow every week, a list of weeks of the cycle, or every cycle from a start week; set this for each day on the Days page.")
    }
}
