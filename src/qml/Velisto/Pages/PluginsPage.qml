pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// Installed plugins: enable or disable them (effective after a restart), import from an archive
// (asking before one replaces an installed plugin), uninstall, and the operations waiting for the
// next start. Plugin settings pages are in the navigation pane.
ScrollablePage {
    id: page

    property string message
    property int messageSeverity: Theme.Informational
    property var conflicts: []
    property var enabledIds: Configs.data.plugins.enabled

    function tell(text: string, severity: int) {
        message = text
        messageSeverity = severity
    }

    title: qsTr("Plugins")

    Connections {
        target: PluginManager

        function onPluginImportSucceeded() {
            page.tell(qsTr("The plugin will be installed when Velisto restarts."), Theme.Success)
        }
        function onPluginImportFailed(text: string) {
            page.tell(text, Theme.Error)
        }
    }

    InfoBar {
        objectName: "pluginRestartBar"
        Layout.fillWidth: true
        visible: AppCentral.restartRequired === true
        closable: false
        severity: Theme.Warning
        title: qsTr("Restart required")
        message: qsTr("Plugin changes take effect after Velisto restarts.")

        Button {
            text: qsTr("Restart now")
            onClicked: AppCentral.restart()
        }
    }
    SettingRow {
        id: pluginsRow

        iconName: "ic_fluent_puzzle_piece_20_regular"
        title: qsTr("Installed plugins")
        description: qsTr("Plugin API %1").arg(PluginManager.getAPIVersion())
        configKey: "plugins.enabled"

        Button {
            objectName: "importPlugin"
            text: qsTr("Import…")
            iconName: "ic_fluent_arrow_import_20_regular"
            onClicked: {
                page.message = ""
                const found = PluginManager.importPlugin()
                if (found.length > 0) {
                    page.conflicts = found
                    conflictDialog.open()
                }
            }
        }
    }
    InfoBar {
        objectName: "pluginMessage"
        Layout.fillWidth: true
        visible: page.message.length > 0
        severity: page.messageSeverity
        message: page.message
        onClosed: page.message = ""
    }
    Repeater {
        model: PluginManager.plugins

        SettingRow {
            id: plugin

            required property var modelData
            readonly property bool builtin: modelData._type === "builtin"
            readonly property bool compatible: modelData._compatible !== false

            objectName: "plugin_" + modelData.id
            iconName: "ic_fluent_puzzle_piece_20_regular"
            title: modelData.name ?? modelData.id
            description: (compatible ? "" : qsTr("Not compatible with this Velisto (needs plugin API %1). ")
                                             .arg(modelData.api_version ?? "?"))
                         + qsTr("%1 · version %2 · %3").arg(modelData.author ?? qsTr("Unknown author"))
                                                       .arg(modelData.version ?? "?").arg(modelData.id)
                         + (modelData.description ? "\n" + modelData.description : "")
            lockedElsewhere: pluginsRow.locked

            ToolButton {
                iconName: "ic_fluent_folder_open_20_regular"
                visible: !plugin.builtin
                Accessible.name: qsTr("Open the folder of %1").arg(plugin.title)
                onClicked: PluginManager.openPluginFolder(plugin.modelData.id)
            }
            ToolButton {
                objectName: "uninstallPlugin"
                iconName: "ic_fluent_delete_20_regular"
                visible: !plugin.builtin
                Accessible.name: qsTr("Uninstall %1").arg(plugin.title)
                onClicked: {
                    if (!PluginManager.uninstallPlugin(plugin.modelData.id))
                        plugin.error = qsTr("The plugin could not be uninstalled.")
                }
            }
            ToggleSwitch {
                objectName: "pluginSwitch"
                Accessible.name: plugin.title
                enabled: plugin.compatible || checked
                checked: page.enabledIds.indexOf(plugin.modelData.id) >= 0
                onToggled: PluginManager.setPluginEnabled(plugin.modelData.id, checked)
            }
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        visible: PluginManager.pendingPluginOperations.length > 0
        text: qsTr("Waiting for a restart")
    }
    Repeater {
        model: PluginManager.pendingPluginOperations

        ListItem {
            required property var modelData

            Layout.fillWidth: true
            iconName: modelData.type === "install" ? "ic_fluent_arrow_download_20_regular" : "ic_fluent_delete_20_regular"
            text: modelData.plugin_id ?? ""
            description: modelData.type === "install" ? qsTr("Install version %1").arg(modelData.version || "?")
                                                      : qsTr("Uninstall")
        }
    }
    CaptionLabel {
        Layout.fillWidth: true
        visible: PluginManager.installStatus === "Error" && PluginManager.installError.length > 0
        color: Theme.critical
        secondary: false
        text: PluginManager.installError
    }

    Dialog {
        id: conflictDialog

        objectName: "pluginConflictDialog"
        title: qsTr("Replace the installed plugin?")
        primaryText: qsTr("Replace")
        onAccepted: PluginManager.importPluginWithPath(page.conflicts[0].zip_path)

        BodyLabel {
            width: parent ? parent.width : implicitWidth
            wrapMode: Text.WordWrap
            text: page.conflicts.map(conflict => qsTr("%1: version %2 replaces the installed version %3.")
                                         .arg(conflict.name).arg(conflict.version).arg(conflict.existing_version)).join("\n")
        }
    }
}
