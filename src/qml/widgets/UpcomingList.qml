pragma ComponentBehavior: Bound

import QtQuick

// The next entries of today as {name, time, type} records, at most `limit` of them, with short or
// full subject names. `items` is replaced only when the list really changed, so the bindings and
// views built on it stay still through the once-a-second refresh.
QtObject {
    id: list

    property int limit: 5
    property bool fullName: true
    property var items: []
    // Entries still to come today, including those beyond the limit.
    property int total: 0

    readonly property QtObject runtime: AppCentral.scheduleRuntime
    readonly property ScheduleFormat format: ScheduleFormat {}
    readonly property Connections updates: Connections {
        target: list.runtime
        function onUpdated() { list.refresh() }
    }

    function refresh() {
        const entries = runtime ? runtime.nextEntries : []
        const built = []
        for (let i = 0; i < entries.length && built.length < Math.max(0, limit); ++i) {
            const entry = entries[i]
            built.push({ name: format.entryName(entry, fullName), time: entry.startTime ?? "", type: entry.type ?? "" })
        }
        if (total !== entries.length)
            total = entries.length
        if (JSON.stringify(built) !== JSON.stringify(items))
            items = built
    }

    onLimitChanged: refresh()
    onFullNameChanged: refresh()
    Component.onCompleted: refresh()
}
