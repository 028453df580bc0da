pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Asks for the name of a new, copied or renamed schedule. Names become file names in the schedules
// folder, so they must be bare file names that are not taken yet.
Dialog {
    id: dialog

    required property var manager
    required property string current
    property string mode: "add"
    readonly property string name: nameField.text.trim()
    readonly property string problem: {
        if (dialog.name.length === 0)
            return qsTr("Enter a name.")
        if (dialog.name === "." || dialog.name === ".." || /[\\/:*?"<>|]/.test(dialog.name))
            return qsTr("A name cannot hold any of %1 nor be . or ..").arg("\\ / : * ? \" < > |")
        if (dialog.manager.checkNameExists(dialog.name))
            return qsTr("A schedule of this name exists already.")
        return ""
    }

    signal nameChosen(string mode, string name)

    title: dialog.mode === "add" ? qsTr("New schedule")
                                 : dialog.mode === "duplicate" ? qsTr("Duplicate %1").arg(dialog.current)
                                                               : qsTr("Rename %1").arg(dialog.current)
    primaryText: dialog.mode === "rename" ? qsTr("Rename") : dialog.mode === "duplicate" ? qsTr("Duplicate") : qsTr("Create")
    primaryEnabled: dialog.problem.length === 0
    onAboutToShow: {
        nameField.text = dialog.mode === "add" ? "" : dialog.current + (dialog.mode === "duplicate" ? qsTr(" (copy)") : "")
        nameField.selectAll()
        nameField.forceActiveFocus()
    }
    onAccepted: dialog.nameChosen(dialog.mode, dialog.name)

    ColumnLayout {
        spacing: Theme.spacingS

        TextField {
            id: nameField

            objectName: "scheduleNameField"
            Layout.preferredWidth: 420
            placeholderText: qsTr("Schedule name")
            Accessible.name: qsTr("Schedule name")
            onAccepted: {
                if (dialog.problem.length === 0)
                    dialog.accept()
            }
        }
        CaptionLabel {
            Layout.fillWidth: true
            color: Theme.critical
            visible: dialog.problem.length > 0 && nameField.text.length > 0
            text: dialog.problem
        }
    }
}
