pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Settings of the upcoming activities and dynamic notification widgets: how many entries, full or
// short subject names, and scrolling of text that does not fit.
ColumnLayout {
    id: page

    property var settings: ({})

    function change(key: string, value) {
        const copy = Object.assign({}, page.settings)
        copy[key] = value
        page.settings = copy
    }

    spacing: Theme.spacingS

    ListItem {
        Layout.fillWidth: true
        iconName: "ic_fluent_text_list_abc_uppercase_ltr_20_regular"
        text: qsTr("Number of entries")
        description: qsTr("How many of the next entries are shown")

        SpinBox {
            objectName: "maxActivitiesBox"
            from: 1
            to: 20
            value: page.settings.max_activities ?? 5
            Accessible.name: qsTr("Number of entries")
            onValueModified: page.change("max_activities", value)
        }
    }
    ListItem {
        Layout.fillWidth: true
        iconName: "ic_fluent_text_font_20_regular"
        text: qsTr("Full subject names")
        description: qsTr("Off: the short names of the subjects, where they have one")

        ToggleSwitch {
            objectName: "fullNameSwitch"
            checked: page.settings.full_name ?? true
            Accessible.name: qsTr("Full subject names")
            onToggled: page.change("full_name", checked)
        }
    }
    ListItem {
        Layout.fillWidth: true
        iconName: "ic_fluent_arrow_right_20_regular"
        text: qsTr("Scroll long text")
        description: qsTr("Text that does not fit moves slowly to its end and back")

        ToggleSwitch {
            objectName: "marqueeSwitch"
            checked: page.settings.marquee ?? true
            Accessible.name: qsTr("Scroll long text")
            onToggled: page.change("marquee", checked)
        }
    }
}
