pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The subjects of the schedule: add, edit (with icon and colour), remove (which removes the
// entries that teach the subject as well) and restore the default list.
Item {
    id: page

    required property var editor
    readonly property var subjects: page.editor.subjects
    readonly property var selected: list.currentIndex >= 0 && list.currentIndex < page.subjects.length
                                    ? page.subjects[list.currentIndex] : null

    function addNew() {
        subjectDialog.edit(null)
    }

    function removeSelected() {
        if (page.selected)
            removeDialog.open()
    }

    // How many entries of all days teach the subject.
    function usage(subjectId: string): int {
        let count = 0
        for (const day of page.editor.entriesData)
            count += day.entries.filter(entry => entry.subjectId === subjectId).length
        return count
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pagePadding
        anchors.topMargin: Theme.spacingXL
        spacing: Theme.spacingL

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            TitleLabel {
                Layout.fillWidth: true
                text: qsTr("Subjects")
            }
            AccentButton {
                objectName: "addSubjectButton"
                text: qsTr("Add subject")
                iconName: "ic_fluent_add_20_regular"
                onClicked: page.addNew()
            }
            Button {
                objectName: "editSubjectButton"
                text: qsTr("Edit")
                iconName: "ic_fluent_edit_20_regular"
                enabled: page.selected !== null
                onClicked: subjectDialog.edit(page.selected)
            }
            Button {
                objectName: "removeSubjectButton"
                text: qsTr("Remove")
                iconName: "ic_fluent_delete_20_regular"
                enabled: page.selected !== null
                onClicked: page.removeSelected()
            }
            Button {
                objectName: "restoreSubjectsButton"
                text: qsTr("Restore defaults")
                iconName: "ic_fluent_arrow_reset_20_regular"
                onClicked: restoreDialog.open()
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: Theme.spacingS

            ListView {
                id: list

                objectName: "subjectList"
                anchors.fill: parent
                clip: true
                focus: true
                activeFocusOnTab: true
                keyNavigationEnabled: true
                model: page.subjects
                currentIndex: 0
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Subjects")
                Keys.onReturnPressed: subjectDialog.edit(page.selected)
                ScrollBar.vertical: ScrollBar {}

                delegate: SubjectRow {
                    required property var modelData
                    required property int index

                    width: ListView.view.width
                    subject: modelData
                    selected: ListView.isCurrentItem
                    onClicked: list.currentIndex = index
                    onDoubleClicked: subjectDialog.edit(modelData)
                }
            }
        }
    }

    SubjectDialog {
        id: subjectDialog

        objectName: "subjectDialog"
        onSaved: (subjectId, values) => {
            if (subjectId.length === 0) {
                const added = page.editor.addSubject(values.name, values.teacher, values.icon, values.color,
                                                     values.location, values.isLocalClassroom)
                // A new subject has no short name; it is given in a second step.
                if (added.length > 0 && values.simplifiedName.length > 0)
                    page.editor.updateSubject(added, values.name, values.simplifiedName, values.teacher, values.icon,
                                              values.color, values.location, values.isLocalClassroom)
                list.currentIndex = page.editor.subjects.length - 1
            } else {
                page.editor.updateSubject(subjectId, values.name, values.simplifiedName, values.teacher, values.icon,
                                          values.color, values.location, values.isLocalClassroom)
            }
        }
    }

    Dialog {
        id: removeDialog

        readonly property int uses: page.selected ? page.usage(page.selected.id) : 0

        objectName: "removeSubjectDialog"
        title: qsTr("Remove %1?").arg(page.selected ? page.selected.name : "")
        primaryText: qsTr("Remove")
        onAccepted: page.editor.removeSubject(page.selected.id)

        BodyLabel {
            width: 420
            text: removeDialog.uses === 0 ? qsTr("No entry teaches this subject.")
                                          : qsTr("Entries that teach this subject are removed from their days as well: %1 in all.").arg(removeDialog.uses)
        }
    }

    Dialog {
        id: restoreDialog

        objectName: "restoreSubjectsDialog"
        title: qsTr("Restore the default subjects?")
        primaryText: qsTr("Restore")
        onAccepted: page.editor.restoreDefaultSubjects()

        BodyLabel {
            width: 420
            text: qsTr("The subject list is replaced by the twenty default subjects. Entries keep their subjects where a default subject has the same id; others then show no subject.")
        }
    }
}
