pragma ComponentBehavior: Bound

import QtQuick

// What the schedule says right now, as the texts the mini bar, the floating widget and the tray
// panel show. Bound to the live runtime, so the one-second refresh only changes these strings.
QtObject {
    id: status

    // AppCentral.scheduleRuntime; null until the program has started up.
    property QtObject runtime
    // "second" or "minute" (preferences.countdown_precision).
    property string precision: "second"

    readonly property string state: runtime ? runtime.currentStatus : "free"
    readonly property var entry: runtime ? runtime.currentEntry : ({})
    readonly property bool hasEntry: entry !== undefined && entry !== null && entry.type !== undefined
    readonly property real progress: runtime && hasEntry ? runtime.progress : 0
    readonly property string title: hasEntry ? entryName(entry) : stateName(state)
    readonly property string countdown: hasEntry && runtime ? formatRemaining(runtime.remainingTime) : nextText
    readonly property string nextText: {
        const next = runtime ? runtime.nextEntries : []
        if (!next || next.length === 0)
            return ""
        return qsTr("Next %1 at %2").arg(entryName(next[0])).arg(next[0].startTime)
    }

    function stateName(value: string): string {
        switch (value) {
        case "class": return qsTr("Class")
        case "break": return qsTr("Break")
        case "activity": return qsTr("Activity")
        case "preparation": return qsTr("Get ready")
        default: return qsTr("Free time")
        }
    }

    function subjectOf(item): var {
        if (!runtime || !item || !item.subjectId)
            return null
        const subjects = runtime.subjects
        for (let i = 0; i < subjects.length; ++i) {
            if (subjects[i].id === item.subjectId)
                return subjects[i]
        }
        return null
    }

    // The name an entry is shown by: its title, else its subject, else its kind.
    function entryName(item): string {
        if (!item)
            return ""
        if (item.title)
            return item.title
        const subject = subjectOf(item)
        if (subject && subject.name)
            return subject.name
        return stateName(item.type)
    }

    function formatRemaining(remaining): string {
        if (!remaining)
            return ""
        const minutes = remaining.minute || 0
        const seconds = remaining.second || 0
        if (precision === "minute")
            return qsTr("%n min", "", minutes + (seconds > 0 ? 1 : 0))
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }
}
