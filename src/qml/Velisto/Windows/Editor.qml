pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components/editor"

// The schedule editor: the schedule files along the top, then the term, the subjects and the days
// with their entries. Edits reach the live widgets through the editor backend's push; saving writes
// the file. Closing, switching or replacing the schedule with unsaved changes asks first.
TessWindow {
    id: window

    readonly property var editor: AppCentral.scheduleEditor
    readonly property var manager: AppCentral.scheduleManager
    readonly property bool editable: !window.editor.readonly
    property bool closeConfirmed: false
    property int statusSeverity: Theme.Informational
    property string statusTitle
    property string statusMessage
    property bool refusalShown: false

    width: 1240
    height: 820
    minimumWidth: 1100
    minimumHeight: 620
    visible: false
    frameless: true
    iconName: "ic_fluent_calendar_edit_20_regular"
    title: window.editor.dirty ? qsTr("Schedule Editor – %1 (unsaved)").arg(window.editor.filename)
                               : qsTr("Schedule Editor – %1").arg(window.editor.filename)

    onClosing: close => {
        if (window.editor.dirty && !window.closeConfirmed) {
            close.accepted = false
            unsaved.ask(qsTr("Save the changes before closing the editor?"), () => window.closeNow())
            return
        }
        WindowManager.closeEditor()
    }

    function closeNow() {
        window.closeConfirmed = true
        WindowManager.closeEditor()
    }

    // Runs `action` once the schedule has no unsaved changes: at once, or after the user saved or
    // discarded them in the prompt.
    function whenSaved(question: string, action) {
        if (!window.editor.dirty)
            action()
        else
            unsaved.ask(question, action)
    }

    function save(): bool {
        // The manager collects the edit still waiting for its push before it writes the file.
        if (!window.manager.save()) {
            window.showStatus(Theme.Error, qsTr("Not saved"), qsTr("The schedule file could not be written. The log tells why."))
            return false
        }
        window.editor.markSaved()
        window.showStatus(Theme.Success, qsTr("Saved"), qsTr("%1 is saved.").arg(window.editor.filename))
        return true
    }

    // Drops the unsaved changes: the file as last saved becomes the schedule in use again.
    function discard() {
        window.manager.reload()
    }

    function showStatus(severity: int, heading: string, message: string) {
        window.statusSeverity = severity
        window.statusTitle = heading
        window.statusMessage = message
        // Good news goes by itself; problems stay until they are closed.
        if (severity === Theme.Success)
            statusTimer.restart()
        else
            statusTimer.stop()
    }

    Timer {
        id: statusTimer

        interval: 4000
        onTriggered: window.statusTitle = ""
    }

    Connections {
        target: window.editor
        function onRefusalChanged() {
            window.refusalShown = window.editor.refusal.length > 0
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScheduleBar {
            id: scheduleBar

            objectName: "scheduleBar"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingXL
            Layout.rightMargin: Theme.spacingXL
            editor: window.editor
            manager: window.manager
            onSaveRequested: window.save()
            onGuardRequested: (question, action) => window.whenSaved(question, action)
            onStatusRequested: (severity, heading, message) => window.showStatus(severity, heading, message)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingXL
            Layout.rightMargin: Theme.spacingXL
            Layout.topMargin: Theme.spacingM
            spacing: Theme.spacingS

            InfoBar {
                objectName: "readonlyBar"
                Layout.fillWidth: true
                visible: window.editor.readonly
                closable: false
                severity: Theme.Warning
                title: qsTr("Read-only")
                message: qsTr("The schedule is locked against changes (a plugin has made it read-only). Nothing edited here is applied.")
            }
            InfoBar {
                objectName: "refusalBar"
                Layout.fillWidth: true
                visible: window.refusalShown
                severity: Theme.Error
                title: qsTr("Entry not changed")
                message: window.editor.refusal
                onClosed: window.refusalShown = false
            }
            InfoBar {
                objectName: "statusBar"
                Layout.fillWidth: true
                visible: window.statusTitle.length > 0
                severity: window.statusSeverity
                title: window.statusTitle
                message: window.statusMessage
                onClosed: window.statusTitle = ""
            }
        }

        NavigationView {
            id: navigation

            objectName: "editorNavigation"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spacingM
            model: [
                { text: qsTr("Term"), icon: "ic_fluent_calendar_ltr_20_regular" },
                { text: qsTr("Subjects"), icon: "ic_fluent_book_20_regular" },
                { text: qsTr("Days"), icon: "ic_fluent_calendar_week_start_20_regular" }
            ]
            currentIndex: 2
            // The days page needs the width; the pane keeps its icons and their names.
            compact: window.width < 1500

            StackLayout {
                anchors.fill: parent
                currentIndex: navigation.currentIndex
                enabled: window.editable

                TermPage {
                    objectName: "termPage"
                    editor: window.editor
                }
                SubjectsPage {
                    id: subjectsPage

                    objectName: "subjectsPage"
                    editor: window.editor
                }
                DaysPage {
                    id: daysPage

                    objectName: "daysPage"
                    editor: window.editor
                }
            }
        }
    }

    UnsavedDialog {
        id: unsaved

        objectName: "unsavedDialog"
        onSaveChosen: {
            if (window.save())
                unsaved.proceed()
        }
        onDiscardChosen: {
            window.discard()
            unsaved.proceed()
        }
    }

    Shortcut {
        sequences: [StandardKey.Save]
        onActivated: window.save()
    }
    Shortcut {
        sequences: [StandardKey.New]
        enabled: window.editable
        onActivated: {
            if (navigation.currentIndex === 1)
                subjectsPage.addNew()
            else if (navigation.currentIndex === 2)
                daysPage.addNew()
        }
    }
    Shortcut {
        sequences: [StandardKey.Delete]
        enabled: window.editable
        onActivated: {
            if (navigation.currentIndex === 1)
                subjectsPage.removeSelected()
            else if (navigation.currentIndex === 2)
                daysPage.removeSelected()
        }
    }
}
