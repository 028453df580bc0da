pragma ComponentBehavior: Bound

import QtQuick

// In-app notices, one at a time in the order they arrive: each stays for its duration (or the
// configured default) unless closed, with `remaining` running from 1 to 0 meanwhile.
Item {
    id: queue

    property int defaultDuration: 8000
    property var pending: []
    property var current: null
    property real remaining: 1

    function push(payload) {
        pending = pending.concat([payload])
        if (!current)
            next()
    }

    function close() {
        countdown.stop()
        next()
    }

    function next() {
        if (pending.length === 0) {
            current = null
            return
        }
        current = pending[0]
        pending = pending.slice(1)
        countdown.duration = current.duration > 0 ? current.duration : defaultDuration
        countdown.restart()
    }

    NumberAnimation {
        id: countdown

        target: queue
        property: "remaining"
        from: 1
        to: 0
        onFinished: queue.next()
    }
}
