pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// The context menu of the widgets.
Menu {
    id: menu

    property bool miniMode: false

    signal editRequested
    signal miniModeToggled
    signal hideRequested

    MenuItem {
        objectName: "menuEdit"
        iconName: "ic_fluent_edit_20_regular"
        text: qsTr("Edit widgets")
        onTriggered: menu.editRequested()
    }
    MenuItem {
        objectName: "menuMini"
        checkable: true
        checked: menu.miniMode
        text: qsTr("Mini mode")
        onTriggered: menu.miniModeToggled()
    }
    MenuItem {
        objectName: "menuHide"
        iconName: "ic_fluent_eye_off_20_regular"
        text: qsTr("Hide widgets")
        onTriggered: menu.hideRequested()
    }
    MenuSeparator {}
    MenuItem {
        iconName: "ic_fluent_settings_20_regular"
        text: qsTr("Settings")
        onTriggered: WindowManager.openSettings()
    }
    MenuItem {
        iconName: "ic_fluent_calendar_edit_20_regular"
        text: qsTr("Edit schedule")
        onTriggered: WindowManager.openEditor()
    }
}
