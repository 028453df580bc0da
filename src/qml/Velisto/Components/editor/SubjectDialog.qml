pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Adds or edits one subject: names, teacher, room, whether it is held in the class's own room,
// and its icon and colour picked from the bundled icons and a palette (or typed as #RRGGBB).
Dialog {
    id: dialog

    property string subjectId
    property string icon: "ic_fluent_book_20_regular"
    property string color: ""
    readonly property bool colorValid: dialog.color.length === 0 || /^#[0-9A-Fa-f]{6}$/.test(dialog.color)

    signal saved(string subjectId, var values)

    function edit(subject) {
        dialog.subjectId = subject ? subject.id : ""
        nameField.text = subject ? subject.name : ""
        shortField.text = subject && subject.simplifiedName ? subject.simplifiedName : ""
        teacherField.text = subject && subject.teacher ? subject.teacher : ""
        locationField.text = subject && subject.location ? subject.location : ""
        localSwitch.checked = subject ? subject.isLocalClassroom !== false : true
        dialog.icon = subject && subject.icon ? subject.icon : "ic_fluent_book_20_regular"
        dialog.color = subject && subject.color ? subject.color : "#2196F3"
        colorField.text = dialog.color
        dialog.open()
        nameField.forceActiveFocus()
    }

    title: dialog.subjectId.length === 0 ? qsTr("New subject") : qsTr("Edit subject")
    primaryText: qsTr("Save")
    primaryEnabled: nameField.text.trim().length > 0 && dialog.colorValid
    onAccepted: dialog.saved(dialog.subjectId, {
        name: nameField.text.trim(),
        simplifiedName: shortField.text.trim(),
        teacher: teacherField.text.trim(),
        location: locationField.text.trim(),
        icon: dialog.icon,
        color: dialog.color,
        isLocalClassroom: localSwitch.checked
    })

    ColumnLayout {
        width: 500
        spacing: Theme.spacingM

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.spacingL
            rowSpacing: Theme.spacingS

            CaptionLabel { text: qsTr("Name") }
            CaptionLabel { text: qsTr("Short name") }
            TextField {
                id: nameField

                objectName: "subjectNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Mathematics")
                Accessible.name: qsTr("Name")
                onAccepted: {
                    if (dialog.primaryEnabled)
                        dialog.accept()
                }
            }
            TextField {
                id: shortField

                objectName: "subjectShortField"
                Layout.fillWidth: true
                placeholderText: qsTr("Math")
                Accessible.name: qsTr("Short name")
            }
            CaptionLabel { text: qsTr("Teacher") }
            CaptionLabel { text: qsTr("Room") }
            TextField {
                id: teacherField

                objectName: "subjectTeacherField"
                Layout.fillWidth: true
                Accessible.name: qsTr("Teacher")
            }
            TextField {
                id: locationField

                objectName: "subjectLocationField"
                Layout.fillWidth: true
                Accessible.name: qsTr("Room")
            }
        }
        ToggleSwitch {
            id: localSwitch

            text: qsTr("Held in the class's own room")
        }

        CaptionLabel { text: qsTr("Icon") }
        IconPicker {
            Layout.fillWidth: true
            chosen: dialog.icon
            tint: dialog.colorValid && dialog.color.length > 0 ? dialog.color : Theme.accent
            onPicked: name => dialog.icon = name
        }

        CaptionLabel { text: qsTr("Colour") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            ColorPicker {
                Layout.fillWidth: true
                chosen: dialog.color
                onPicked: value => {
                    dialog.color = value
                    colorField.text = value
                }
            }
            TextField {
                id: colorField

                objectName: "subjectColorField"
                Layout.preferredWidth: 110
                placeholderText: "#RRGGBB"
                maximumLength: 7
                Accessible.name: qsTr("Colour as #RRGGBB")
                onTextEdited: dialog.color = text.trim()
            }
        }
        CaptionLabel {
            visible: !dialog.colorValid
            color: Theme.critical
            text: qsTr("Write the colour as # and six hexadecimal digits, such as #3F51B5.")
        }
    }
}
