pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Asks what becomes of unsaved changes before the schedule is closed, switched or replaced. The
// window saves or discards on the user's answer and then calls proceed(); Cancel drops the action.
Dialog {
    id: dialog

    property string question
    property var action: null

    signal saveChosen
    signal discardChosen

    function ask(text: string, then) {
        dialog.question = text
        dialog.action = then
        dialog.open()
    }

    function proceed() {
        const then = dialog.action
        dialog.action = null
        if (then)
            then()
    }

    title: qsTr("Unsaved changes")
    primaryText: qsTr("Save")
    secondaryText: qsTr("Don't save")
    closeText: qsTr("Cancel")
    onAccepted: dialog.saveChosen()
    onSecondaryClicked: dialog.discardChosen()
    onRejected: dialog.action = null

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: Theme.spacingM

        BodyLabel {
            Layout.fillWidth: true
            Layout.preferredWidth: 420
            text: dialog.question
        }
        CaptionLabel {
            Layout.fillWidth: true
            secondary: true
            text: qsTr("Without saving, the schedule goes back to its file as last saved.")
        }
    }
}
