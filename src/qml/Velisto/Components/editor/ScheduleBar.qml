pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The schedule files: the one in use (switch by choosing another), the file actions in a menu, the
// unsaved state and the save button. Actions that replace or copy the schedule in use go through
// `guardRequested`, so unsaved changes are saved or discarded first.
RowLayout {
    id: bar

    required property var editor
    required property var manager
    property var schedules: []
    readonly property var names: bar.schedules.map(item => item.name)
    readonly property string current: bar.manager.currentScheduleName

    signal saveRequested
    signal guardRequested(string question, var action)
    signal statusRequested(int severity, string heading, string message)

    spacing: Theme.spacingM

    function refresh() {
        bar.schedules = bar.manager.schedules().sort((a, b) => a.name.localeCompare(b.name))
        scheduleBox.currentIndex = bar.names.indexOf(bar.current)
    }

    function switchTo(name: string) {
        if (name === bar.current || name.length === 0)
            return
        bar.guardRequested(qsTr("Save the changes before opening %1?").arg(name), () => {
            if (!bar.manager.load(name))
                bar.statusRequested(Theme.Error, qsTr("Not opened"),
                                    qsTr("%1 could not be read; an empty schedule took its place and the file was kept in the backup folder.").arg(name))
            bar.refresh()
        })
    }

    // Reports the end of a file action that returns false both when the user cancels its file
    // dialog and when it fails.
    function report(done: bool, heading: string, message: string) {
        if (done)
            bar.statusRequested(Theme.Success, heading, message)
        else
            bar.statusRequested(Theme.Informational, qsTr("Nothing changed"),
                                qsTr("The action was cancelled or did not succeed; the log tells what went wrong, if anything."))
        bar.refresh()
    }

    function importWith(importer, heading: string) {
        bar.guardRequested(qsTr("Save the changes before importing another schedule?"), () => {
            bar.report(importer(), heading, qsTr("%1 is now the schedule in use.").arg(bar.current))
        })
    }

    function askName(mode: string) {
        nameDialog.mode = mode
        nameDialog.open()
    }

    function applyName(mode: string, name: string) {
        if (mode === "add") {
            if (!bar.manager.add(name)) {
                bar.report(false, "", "")
                return
            }
            bar.refresh()
            bar.switchTo(name)
        } else if (mode === "duplicate") {
            bar.guardRequested(qsTr("Save the changes before copying the schedule?"), () => {
                bar.report(bar.manager.duplicate(bar.current, name), qsTr("Copied"),
                           qsTr("%1 was copied to %2.").arg(bar.current).arg(name))
            })
        } else {
            bar.guardRequested(qsTr("Save the changes before renaming the schedule?"), () => {
                const old = bar.current
                bar.report(bar.manager.rename(old, name), qsTr("Renamed"), qsTr("%1 is now called %2.").arg(old).arg(name))
            })
        }
    }

    Component.onCompleted: bar.refresh()

    Connections {
        target: bar.manager
        function onScheduleSwitched() {
            bar.refresh()
        }
    }

    Icon {
        name: "ic_fluent_calendar_ltr_20_regular"
        size: Theme.iconSizeLarge
        color: Theme.textSecondary
    }
    ComboBox {
        id: scheduleBox

        objectName: "scheduleBox"
        Layout.preferredWidth: 260
        model: bar.names
        Accessible.name: qsTr("Schedule in use")
        onActivated: index => {
            const name = bar.names[index]
            scheduleBox.currentIndex = bar.names.indexOf(bar.current)
            bar.switchTo(name)
        }
    }
    Button {
        id: fileButton

        objectName: "scheduleMenuButton"
        text: qsTr("Schedule")
        iconName: "ic_fluent_document_20_regular"
        Accessible.name: qsTr("Schedule file actions")
        onClicked: fileMenu.popup(fileButton, 0, fileButton.height)

        Menu {
            id: fileMenu

            MenuItem {
                objectName: "newScheduleItem"
                text: qsTr("New schedule…")
                iconName: "ic_fluent_add_20_regular"
                onTriggered: bar.askName("add")
            }
            MenuItem {
                objectName: "duplicateScheduleItem"
                text: qsTr("Duplicate…")
                iconName: "ic_fluent_copy_20_regular"
                onTriggered: bar.askName("duplicate")
            }
            MenuItem {
                objectName: "renameScheduleItem"
                text: qsTr("Rename…")
                iconName: "ic_fluent_edit_20_regular"
                onTriggered: bar.askName("rename")
            }
            MenuItem {
                objectName: "deleteScheduleItem"
                text: qsTr("Delete a schedule…")
                iconName: "ic_fluent_delete_20_regular"
                enabled: bar.names.length > 1
                onTriggered: deleteDialog.open()
            }
            MenuSeparator {}
            MenuItem {
                objectName: "importVl2Item"
                text: qsTr("Import Velisto 2 schedule…")
                iconName: "ic_fluent_arrow_import_20_regular"
                onTriggered: bar.importWith(() => bar.manager.importSchedule(), qsTr("Imported"))
            }
            MenuItem {
                objectName: "importVl1Item"
                text: qsTr("Import Velisto 1 schedule…")
                iconName: "ic_fluent_arrow_import_20_regular"
                onTriggered: bar.importWith(() => bar.manager.scheduleIO.importVL1(), qsTr("Imported"))
            }
            MenuItem {
                objectName: "importCsesItem"
                text: qsTr("Import CSES schedule…")
                iconName: "ic_fluent_arrow_import_20_regular"
                onTriggered: bar.importWith(() => bar.manager.scheduleIO.importCSES(), qsTr("Imported"))
            }
            MenuSeparator {}
            MenuItem {
                objectName: "exportVl2Item"
                text: qsTr("Export as Velisto 2…")
                iconName: "ic_fluent_arrow_export_20_regular"
                onTriggered: bar.guardRequested(qsTr("Save the changes before exporting? The export is made from the file."), () => {
                    bar.report(bar.manager.exportSchedule(bar.current), qsTr("Exported"), qsTr("%1 was exported.").arg(bar.current))
                })
            }
            MenuItem {
                objectName: "exportCsesItem"
                text: qsTr("Export as CSES…")
                iconName: "ic_fluent_arrow_export_20_regular"
                onTriggered: bar.guardRequested(qsTr("Save the changes before exporting? The export is made from the file."), () => {
                    bar.report(bar.manager.scheduleIO.exportToCSES(bar.current), qsTr("Exported"),
                               qsTr("%1 was exported as CSES.").arg(bar.current))
                })
            }
            MenuSeparator {}
            MenuItem {
                objectName: "openFolderItem"
                text: qsTr("Open schedules folder")
                iconName: "ic_fluent_folder_open_20_regular"
                onTriggered: {
                    if (!bar.manager.openSchedulesFolder())
                        bar.statusRequested(Theme.Error, qsTr("Folder not opened"), qsTr("The desktop could not open the schedules folder."))
                }
            }
        }
    }
    Item {
        Layout.fillWidth: true
    }
    Rectangle {
        Layout.preferredWidth: 8
        Layout.preferredHeight: 8
        radius: 4
        color: bar.editor.dirty ? Theme.caution : Theme.success
    }
    CaptionLabel {
        objectName: "dirtyLabel"
        secondary: true
        text: bar.editor.dirty ? qsTr("Unsaved changes") : qsTr("All changes saved")
    }
    AccentButton {
        objectName: "saveButton"
        text: qsTr("Save")
        iconName: "ic_fluent_save_20_regular"
        enabled: bar.editor.dirty
        Accessible.name: qsTr("Save the schedule (Ctrl+S)")
        onClicked: bar.saveRequested()
    }

    NameDialog {
        id: nameDialog

        objectName: "scheduleNameDialog"
        manager: bar.manager
        current: bar.current
        onNameChosen: (mode, name) => bar.applyName(mode, name)
    }

    Dialog {
        id: deleteDialog

        readonly property var others: bar.names.filter(name => name !== bar.current)

        objectName: "deleteScheduleDialog"
        title: qsTr("Delete a schedule")
        primaryText: qsTr("Delete")
        primaryEnabled: deleteBox.currentIndex >= 0
        onAccepted: {
            const name = deleteDialog.others[deleteBox.currentIndex]
            bar.report(bar.manager.deleteSchedule(name), qsTr("Deleted"), qsTr("%1 was deleted.").arg(name))
        }

        ColumnLayout {
            spacing: Theme.spacingM

            BodyLabel {
                Layout.preferredWidth: 420
                text: qsTr("The file of the chosen schedule is removed for good. The schedule in use cannot be deleted.")
            }
            ComboBox {
                id: deleteBox

                Layout.fillWidth: true
                model: deleteDialog.others
                Accessible.name: qsTr("Schedule to delete")
            }
        }
    }
}
