pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// The tiles of the tray panel: which shortcuts it shows and in which order.
ScrollablePage {
    id: page

    title: qsTr("Tray shortcuts")

    component ShortcutIcon: Item {
        id: shortcutIcon

        required property var shortcut

        implicitWidth: Theme.iconSizeLarge
        implicitHeight: Theme.iconSizeLarge

        Image {
            anchors.fill: parent
            visible: shortcutIcon.shortcut.iconIsSource === true
            source: shortcutIcon.shortcut.iconIsSource === true ? shortcutIcon.shortcut.icon : ""
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
        }
        Icon {
            anchors.centerIn: parent
            visible: shortcutIcon.shortcut.iconIsSource !== true
            name: shortcutIcon.shortcut.iconIsSource === true ? "" : shortcutIcon.shortcut.icon
            size: Theme.iconSizeLarge
        }
    }

    SettingRow {
        id: list

        objectName: "shortcutsRow"
        iconName: "ic_fluent_grid_20_regular"
        title: qsTr("Shown in the tray panel")
        description: UtilsBackend.shortcuts.length === 0 ? qsTr("No shortcut is shown.")
                                                         : qsTr("In this order; move them with the arrows.")
        configKey: "preferences.shortcuts"
    }
    Repeater {
        model: UtilsBackend.shortcuts

        Card {
            id: shown

            required property var modelData
            required property int index

            objectName: "shown_" + modelData.id
            Layout.fillWidth: true
            padding: Theme.spacingM
            leftPadding: Theme.cardPadding
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.name

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spacingL

                ShortcutIcon {
                    shortcut: shown.modelData
                }
                TextBlock {
                    Layout.fillWidth: true
                    text: shown.modelData.name
                }
                ToolButton {
                    objectName: "moveUp"
                    iconName: "ic_fluent_arrow_up_20_regular"
                    enabled: shown.index > 0 && !list.locked
                    Accessible.name: qsTr("Move %1 up").arg(shown.modelData.name)
                    onClicked: UtilsBackend.moveShortcutTo(shown.modelData.id, shown.index - 1)
                }
                ToolButton {
                    objectName: "moveDown"
                    iconName: "ic_fluent_arrow_down_20_regular"
                    enabled: shown.index < UtilsBackend.shortcuts.length - 1 && !list.locked
                    Accessible.name: qsTr("Move %1 down").arg(shown.modelData.name)
                    onClicked: UtilsBackend.moveShortcutTo(shown.modelData.id, shown.index + 1)
                }
                ToggleSwitch {
                    Accessible.name: shown.modelData.name
                    enabled: !list.locked
                    checked: true
                    onToggled: UtilsBackend.setShortcutEnabled(shown.modelData.id, false)
                }
            }
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        visible: UtilsBackend.availableShortcuts.length > 0
        text: qsTr("Not shown")
    }
    Repeater {
        model: UtilsBackend.availableShortcuts

        Card {
            id: hidden

            required property var modelData

            objectName: "hidden_" + modelData.id
            Layout.fillWidth: true
            padding: Theme.spacingM
            leftPadding: Theme.cardPadding
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.name

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spacingL

                ShortcutIcon {
                    shortcut: hidden.modelData
                    opacity: 0.6
                }
                TextBlock {
                    Layout.fillWidth: true
                    text: hidden.modelData.name
                    color: Theme.textSecondary
                }
                ToggleSwitch {
                    objectName: "showShortcut"
                    Accessible.name: hidden.modelData.name
                    enabled: !list.locked
                    checked: false
                    onToggled: UtilsBackend.setShortcutEnabled(hidden.modelData.id, true)
                }
            }
        }
    }
}
