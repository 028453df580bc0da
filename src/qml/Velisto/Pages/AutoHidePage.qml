pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// When the widgets get out of the way, and how. Watching other windows (maximised, full-screen)
// needs the Windows window functions, so those rows exist on Windows only.
ScrollablePage {
    id: page

    readonly property bool watchesWindows: Qt.platform.os === "windows"
    readonly property var actions: [
        { value: "hide", name: qsTr("Hide the widgets") }, { value: "mini_mode", name: qsTr("Switch to mini mode") },
        { value: "floating_widget", name: qsTr("Show the floating widget") }
    ]

    title: qsTr("Auto-hide")

    SettingRow {
        id: actionRow

        iconName: "ic_fluent_eye_off_20_regular"
        title: qsTr("How to hide")
        description: qsTr("What happens to the widgets whenever one of the rules below applies.")
        configKey: "interactions.hide.action"

        ComboBox {
            objectName: "hideActionBox"
            width: 230
            Accessible.name: actionRow.title
            model: page.actions
            textRole: "name"
            currentIndex: Math.max(0, page.actions.findIndex(entry => entry.value === actionRow.value))
            onActivated: index => actionRow.write(page.actions[index].value)
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Hide when")
    }
    SettingRow {
        id: inClass

        iconName: "ic_fluent_hat_graduation_20_regular"
        title: qsTr("A class or an activity is on")
        configKey: "interactions.hide.in_class"

        ToggleSwitch {
            objectName: "inClassSwitch"
            Accessible.name: inClass.title
            checked: inClass.value === true
            onToggled: inClass.write(checked)
        }
    }
    SettingRow {
        id: clickedRow

        iconName: "ic_fluent_navigation_20_regular"
        title: qsTr("The widgets are clicked")
        configKey: "interactions.hide.clicked"

        ToggleSwitch {
            Accessible.name: clickedRow.title
            checked: clickedRow.value === true
            onToggled: clickedRow.write(checked)
        }
    }
    SettingRow {
        id: maximized

        objectName: "maximizedRow"
        visible: page.watchesWindows
        iconName: "ic_fluent_maximize_20_regular"
        title: qsTr("A window is maximised")
        configKey: "interactions.hide.maximized"

        ToggleSwitch {
            Accessible.name: maximized.title
            checked: maximized.value === true
            onToggled: maximized.write(checked)
        }
    }
    SettingRow {
        id: fullscreen

        objectName: "fullscreenRow"
        visible: page.watchesWindows
        iconName: "ic_fluent_full_screen_maximize_20_regular"
        title: qsTr("A window is full-screen")
        configKey: "interactions.hide.fullscreen"

        ToggleSwitch {
            Accessible.name: fullscreen.title
            checked: fullscreen.value === true
            onToggled: fullscreen.write(checked)
        }
    }
    CaptionLabel {
        Layout.fillWidth: true
        visible: !page.watchesWindows
        text: qsTr("Hiding for maximised and full-screen windows is available on Windows.")
    }
}
