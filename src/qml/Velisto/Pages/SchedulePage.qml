pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// The schedule in use and the timing rules around it: the preparation bell, the clock offset,
// the editor's default lengths and the days that follow another weekday's timetable.
ScrollablePage {
    id: page

    readonly property var manager: AppCentral.scheduleManager ?? null
    readonly property var weekdays: [qsTr("Monday"), qsTr("Tuesday"), qsTr("Wednesday"), qsTr("Thursday"),
                                     qsTr("Friday"), qsTr("Saturday"), qsTr("Sunday")]
    property var scheduleNames: []

    function refreshSchedules() {
        scheduleNames = manager ? manager.schedules().map(entry => entry.name).sort() : []
    }

    Component.onCompleted: refreshSchedules()

    title: qsTr("Schedule")

    SettingRow {
        id: current

        iconName: "ic_fluent_calendar_ltr_20_regular"
        title: qsTr("Current schedule")
        description: page.manager ? qsTr("The schedule file the widgets follow.")
                                  : qsTr("The schedule is not available.")
        configKey: "schedule.current_schedule"

        ComboBox {
            objectName: "scheduleBox"
            width: 220
            enabled: page.manager !== null && page.scheduleNames.length > 0
            Accessible.name: current.title
            model: page.scheduleNames.indexOf(current.value) >= 0 ? page.scheduleNames
                                                                   : [current.value].concat(page.scheduleNames)
            currentIndex: Math.max(0, model.indexOf(current.value))
            onActivated: index => current.report(function () { return page.manager.load(model[index]) })
        }
    }
    SettingRow {
        id: preparation

        iconName: "ic_fluent_alert_20_regular"
        title: qsTr("Preparation time")
        description: qsTr("Minutes before a class at which the preparation bell rings.")
        configKey: "schedule.preparation_time"

        SpinBox {
            objectName: "preparationBox"
            Accessible.name: preparation.title
            from: 0
            to: 60
            value: Number(preparation.value) || 0
            onValueModified: preparation.write(value)
        }
    }
    SettingRow {
        id: offset

        iconName: "ic_fluent_clock_20_regular"
        title: qsTr("Time offset")
        description: qsTr("Seconds added to the computer's clock, to match the school bell.")
        configKey: "schedule.time_offset"

        SpinBox {
            Accessible.name: offset.title
            from: -3600
            to: 3600
            value: offset.value ?? 0
            onValueModified: offset.write(value)
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Default lengths in the editor")
    }
    Repeater {
        model: [
            { key: "class_", name: qsTr("Class"), icon: "ic_fluent_hat_graduation_20_regular" },
            { key: "break_", name: qsTr("Break"), icon: "ic_fluent_drink_coffee_20_regular" },
            { key: "activity", name: qsTr("Activity"), icon: "ic_fluent_person_running_20_regular" }
        ]

        SettingRow {
            id: duration

            required property var modelData

            iconName: modelData.icon
            title: modelData.name
            description: qsTr("Minutes")
            configKey: "schedule.default_duration." + modelData.key

            SpinBox {
                Accessible.name: qsTr("%1 length in minutes").arg(duration.title)
                from: 1
                to: 600
                value: duration.value ?? 1
                onValueModified: duration.write(value)
            }
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Rescheduled days")
    }
    SettingRow {
        id: reschedule

        objectName: "rescheduleRow"
        iconName: "ic_fluent_calendar_arrow_counterclockwise_20_regular"
        title: qsTr("Reschedule a day")
        description: qsTr("Another weekday's timetable on a date.")
        configKey: "schedule.reschedule_day"

        TextField {
            id: dateField

            objectName: "rescheduleDate"
            width: 116
            Accessible.name: qsTr("Date")
            placeholderText: "yyyy-mm-dd"
            text: Qt.formatDate(new Date(), "yyyy-MM-dd")
            validator: RegularExpressionValidator { regularExpression: /\d{4}-\d{2}-\d{2}/ }
        }
        ComboBox {
            id: weekdayBox

            width: 128
            Accessible.name: qsTr("Follows")
            model: page.weekdays
        }
        Button {
            objectName: "rescheduleAdd"
            text: qsTr("Add")
            iconName: "ic_fluent_add_20_regular"
            enabled: dateField.acceptableInput
            onClicked: {
                const days = Object.assign({}, reschedule.value ?? {})
                days[dateField.text] = weekdayBox.currentIndex + 1
                reschedule.write(days)
            }
        }
    }
    Repeater {
        model: Object.keys(reschedule.value ?? {}).sort()

        ListItem {
            id: day

            required property string modelData

            Layout.fillWidth: true
            iconName: "ic_fluent_calendar_day_20_regular"
            text: modelData
            description: qsTr("Follows %1").arg(page.weekdays[(reschedule.value[modelData] ?? 1) - 1] ?? "?")

            ToolButton {
                objectName: "rescheduleRemove"
                iconName: "ic_fluent_delete_20_regular"
                enabled: !reschedule.locked
                Accessible.name: qsTr("Remove %1").arg(day.modelData)
                onClicked: {
                    const days = Object.assign({}, reschedule.value)
                    delete days[day.modelData]
                    reschedule.write(days)
                }
            }
        }
    }
}
