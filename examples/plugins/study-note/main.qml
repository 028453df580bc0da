import QtQml
import Velisto.SDK

// The plugin object: loaded once, kept for the whole run, and the backend of its widget and its
// settings page. Everything is registered in on_load, while the plugin is current.
VL2Plugin {
    id: plugin

    // The stored settings under plugins.configs.<id>: checked against these fields, with these
    // defaults. A stored entry that no longer fits is replaced by the defaults.
    readonly property SettingsModel settings: SettingsModel {
        name: "StudyNote"

        SettingsField { name: "note"; kind: "string"; defaultValue: "Review today's notes" }
        SettingsField { name: "style"; kind: "enum"; enumValues: ["plain", "bold"]; defaultValue: "plain" }
        SettingsField { name: "reminder_count"; kind: "integer"; defaultValue: 0 }
    }
    property QtObject reminders: null

    readonly property string note: settings.values.note ?? ""
    readonly property bool bold: settings.values.style === "bold"

    function on_load() {
        api.config.registerPluginModel(pid, settings)
        reminders = api.notification.registerProvider("reminders", qsTr("Study Note reminders"))
        api.widgets.registerWidget("example.studyNote", qsTr("Study Note"), "NoteWidget.qml", plugin)
        api.ui.registerSettingsPage("SettingsPage.qml", qsTr("Study Note"), "ic_fluent_note_20_regular")
        api.ui.registerShortcut("remind", qsTr("Remind Me"), "ic_fluent_alert_20_regular", function () {
            plugin.remind()
            return true
        })
    }

    // Shows the note as an in-app notice (level 1: announcement) and counts the reminders.
    function remind() {
        reminders.push(1, qsTr("Study note"), note)
        settings.set("reminder_count", (settings.values.reminder_count ?? 0) + 1)
        api.config.save()
    }

    function setNote(text) {
        return settings.set("note", text)
    }

    function setBold(on) {
        return settings.set("style", on ? "bold" : "plain")
    }
}
