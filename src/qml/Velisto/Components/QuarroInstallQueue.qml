pragma ComponentBehavior: Bound

import QtQuick

// Market installs asked for one after another: the plugin manager runs one transfer at a time, so
// further requests wait here and start when the running one has settled. `outcomes` maps a plugin
// id to {state: "queued" | "downloading" | "installed" | "failed", message}.
Item {
    id: queue

    required property var manager
    property var waiting: []
    property string current: ""
    property var outcomes: ({})
    readonly property bool busy: current.length > 0 || waiting.length > 0

    function stateOf(pluginId: string): string {
        const outcome = queue.outcomes[pluginId]
        return outcome ? outcome.state : ""
    }
    function messageOf(pluginId: string): string {
        const outcome = queue.outcomes[pluginId]
        return outcome && outcome.message ? outcome.message : ""
    }
    function setOutcome(pluginId: string, state: string, message: string) {
        const next = Object.assign({}, queue.outcomes)
        next[pluginId] = { state: state, message: message }
        queue.outcomes = next
    }
    function enqueue(pluginId: string) {
        const state = queue.stateOf(pluginId)
        if (state === "queued" || state === "downloading" || state === "installed")
            return
        queue.waiting = queue.waiting.concat([pluginId])
        queue.setOutcome(pluginId, "queued", "")
        queue.startNext()
    }
    function startNext() {
        if (!queue.manager || queue.current.length > 0 || queue.manager.quarroInstallActive)
            return
        while (queue.waiting.length > 0) {
            const pluginId = queue.waiting[0]
            queue.waiting = queue.waiting.slice(1)
            if (queue.manager.installFromQuarro(pluginId)) {
                queue.current = pluginId
                queue.setOutcome(pluginId, "downloading", "")
                return
            }
            queue.setOutcome(pluginId, "failed", queue.manager.installError.length > 0
                             ? queue.manager.installError : qsTr("The download could not be started."))
        }
    }
    // Ends the current transfer's entry; the next one starts once the manager has settled.
    function finishCurrent(state: string, message: string) {
        if (queue.current.length === 0)
            return
        queue.setOutcome(queue.current, state, message)
        queue.current = ""
    }

    Connections {
        target: queue.manager
        ignoreUnknownSignals: true

        function onPluginInstallSucceeded(pluginId: string, version: string) {
            if (pluginId === queue.current)
                queue.finishCurrent("installed", "")
        }
        function onPluginInstallFailed(message: string) {
            queue.finishCurrent("failed", message)
        }
        function onPluginInstallCancelled(pluginId: string) {
            if (pluginId === queue.current)
                queue.finishCurrent("failed", qsTr("The download was cancelled."))
        }
        function onPluginInstallSettled() {
            Qt.callLater(queue.startNext)
        }
    }
}
