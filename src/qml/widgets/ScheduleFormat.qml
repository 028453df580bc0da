pragma ComponentBehavior: Bound

import QtQuick

// What the desktop widgets say about the schedule: names of entries and states, countdowns in the
// configured precision, the status icon. One per widget; it only reads the runtime.
QtObject {
    id: format

    readonly property QtObject runtime: AppCentral.scheduleRuntime
    // preferences.countdown_precision: "second" or "minute".
    readonly property string precision: {
        const preferences = Configs.data.preferences
        return preferences && preferences.countdown_precision === "minute" ? "minute" : "second"
    }

    function statusName(status: string): string {
        switch (status) {
        case "class": return qsTr("Class")
        case "break": return qsTr("Break")
        case "activity": return qsTr("Activity")
        case "preparation": return qsTr("Get ready")
        default: return qsTr("Free time")
        }
    }

    function statusIcon(status: string): string {
        switch (status) {
        case "class": return "ic_fluent_book_20_regular"
        case "break": return "ic_fluent_drink_coffee_20_regular"
        case "activity": return "ic_fluent_broad_activity_feed_20_regular"
        case "preparation": return "ic_fluent_alert_urgent_20_regular"
        default: return "ic_fluent_person_running_20_regular"
        }
    }

    function subjectOf(entry) {
        if (!entry || !entry.subjectId || !runtime)
            return null
        const subjects = runtime.subjects
        for (let i = 0; i < subjects.length; ++i) {
            if (subjects[i].id === entry.subjectId)
                return subjects[i]
        }
        return null
    }

    // The subject's name (its short form unless `full`), else the entry's title, else its kind.
    function entryName(entry, full: bool): string {
        if (!entry)
            return ""
        const subject = subjectOf(entry)
        if (subject && subject.name) {
            if (!full && subject.simplifiedName)
                return subject.simplifiedName
            return subject.name
        }
        if (entry.title)
            return entry.title
        return statusName(entry.type ?? "")
    }

    function twoDigits(value: int): string {
        return value < 10 ? "0" + value : String(value)
    }

    // A duration: "12:05" (or "1:02:05") to the second, "13 min" (rounded up) to the minute.
    function countdown(totalSeconds: int): string {
        const seconds = Math.max(0, totalSeconds)
        if (precision === "minute")
            return qsTr("%1 min").arg(Math.ceil(seconds / 60))
        const hours = Math.floor(seconds / 3600)
        const minutes = Math.floor(seconds % 3600 / 60)
        const rest = seconds % 60
        return (hours > 0 ? hours + ":" + twoDigits(minutes) : String(minutes)) + ":" + twoDigits(rest)
    }

    // Seconds left in the current entry.
    function remainingSeconds(): int {
        const remaining = runtime ? runtime.remainingTime : null
        return remaining ? (remaining.minute ?? 0) * 60 + (remaining.second ?? 0) : 0
    }

    function secondsOfDay(time: string): int {
        const parts = time.split(":")
        if (parts.length < 2)
            return -1
        return Number(parts[0]) * 3600 + Number(parts[1]) * 60 + (parts.length > 2 ? Number(parts[2]) : 0)
    }

    // Seconds from the runtime's moment (its clock plus the offset) until `entry` starts; -1 when
    // either time is unreadable.
    function secondsUntil(entry): int {
        if (!entry || !entry.startTime || !runtime)
            return -1
        const now = secondsOfDay(runtime.currentTime)
        const start = secondsOfDay(entry.startTime)
        if (now < 0 || start < 0)
            return -1
        return Math.max(0, start - (now + runtime.timeOffset))
    }
}
