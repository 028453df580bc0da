pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "schedule_text.js" as ScheduleText

// When a day applies: the days of the week it serves, the weeks of the cycle (every week, a list of
// weeks, or every cycle from a start week) and a specific date, which wins over every other day on
// that date. Every change is applied at once.
Card {
    id: settings

    required property var editor
    required property var day
    required property int cycle
    property bool syncing: false

    padding: Theme.cardPadding

    // The controls show the stored day; they are set again whenever another day or version of it comes.
    function sync() {
        if (!settings.day)
            return
        settings.syncing = true
        const weekdays = settings.day.dayOfWeek ?? []
        for (let i = 0; i < weekdayRepeater.count; ++i)
            weekdayRepeater.itemAt(i).checked = weekdays.indexOf(i + 1) >= 0
        const weeks = settings.day.weeks
        if (weeks === null || weeks === undefined || weeks === "all") {
            weeksMode.currentIndex = 0
        } else if (Array.isArray(weeks)) {
            weeksMode.currentIndex = 1
            weekListField.text = weeks.join(", ")
        } else {
            weeksMode.currentIndex = 2
            startWeekBox.value = weeks
        }
        dateField.text = settings.day.date ?? ""
        settings.syncing = false
    }

    function chosenWeekdays() {
        const weekdays = []
        for (let i = 0; i < weekdayRepeater.count; ++i) {
            if (weekdayRepeater.itemAt(i).checked)
                weekdays.push(i + 1)
        }
        return weekdays
    }

    function chosenWeeks() {
        if (weeksMode.currentIndex === 1)
            return ScheduleText.weekList(weekListField.text, settings.cycle) ?? [1]
        if (weeksMode.currentIndex === 2)
            return startWeekBox.value
        return "all"
    }

    readonly property string dateText: dateField.text.trim()
    readonly property bool dateValid: settings.dateText.length === 0 || ScheduleText.validDate(settings.dateText)
    readonly property bool weekListValid: weeksMode.currentIndex !== 1
                                          || ScheduleText.weekList(weekListField.text, settings.cycle) !== null

    function apply() {
        if (settings.syncing || !settings.day || !settings.dateValid || !settings.weekListValid)
            return
        settings.editor.updateDay(settings.day.id, settings.chosenWeekdays(), settings.chosenWeeks(), settings.dateText)
    }

    onDayChanged: settings.sync()
    Component.onCompleted: settings.sync()

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Theme.spacingXL
        rowSpacing: Theme.spacingM

        CaptionLabel { text: qsTr("Days of the week") }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacingS

            Repeater {
                id: weekdayRepeater

                model: 7

                CheckBox {
                    id: weekdayBox

                    required property int index

                    objectName: "weekday" + (weekdayBox.index + 1)
                    text: Qt.locale().dayName((weekdayBox.index + 1) % 7, Locale.ShortFormat)
                    Accessible.name: Qt.locale().dayName((weekdayBox.index + 1) % 7, Locale.LongFormat)
                    onToggled: settings.apply()
                }
            }
        }

        CaptionLabel { text: qsTr("Weeks") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            ComboBox {
                id: weeksMode

                objectName: "weeksMode"
                Layout.preferredWidth: 230
                model: [qsTr("Every week"), qsTr("Only these weeks"), qsTr("Every cycle from week")]
                Accessible.name: qsTr("Weeks")
                onActivated: {
                    if (weeksMode.currentIndex === 1 && ScheduleText.weekList(weekListField.text, settings.cycle) === null)
                        weekListField.text = "1"
                    settings.apply()
                }
            }
            TextField {
                id: weekListField

                objectName: "weekListField"
                Layout.preferredWidth: 140
                visible: weeksMode.currentIndex === 1
                placeholderText: qsTr("such as 1, 3")
                Accessible.name: qsTr("Weeks of the cycle")
                onEditingFinished: settings.apply()
            }
            SpinBox {
                id: startWeekBox

                objectName: "startWeekBox"
                visible: weeksMode.currentIndex === 2
                from: 1
                to: Math.max(1, settings.cycle)
                Accessible.name: qsTr("Start week")
                onValueModified: settings.apply()
            }
            CaptionLabel {
                Layout.fillWidth: true
                color: settings.weekListValid ? Theme.textSecondary : Theme.critical
                text: !settings.weekListValid ? qsTr("Weeks from 1 to %1, separated by commas").arg(settings.cycle)
                                              : settings.cycle === 1 ? qsTr("The cycle is one week long")
                                                                     : qsTr("Cycle of %1 weeks").arg(settings.cycle)
            }
        }

        CaptionLabel { text: qsTr("Specific date") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            TextField {
                id: dateField

                objectName: "dayDateField"
                Layout.preferredWidth: 140
                placeholderText: qsTr("None")
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9]{0,4}(-[0-9]{0,2}(-[0-9]{0,2})?)?/
                }
                Accessible.name: qsTr("Specific date")
                onEditingFinished: settings.apply()
            }
            ToolButton {
                iconName: "ic_fluent_dismiss_20_regular"
                visible: settings.dateText.length > 0
                Accessible.name: qsTr("Clear the date")
                onClicked: {
                    dateField.text = ""
                    settings.apply()
                }
            }
            CaptionLabel {
                Layout.fillWidth: true
                color: settings.dateValid ? Theme.textSecondary : Theme.critical
                text: settings.dateValid ? qsTr("On this date the day replaces every other, such as for an exam day")
                                         : qsTr("Not a date: write year-month-day")
            }
        }
    }
}
