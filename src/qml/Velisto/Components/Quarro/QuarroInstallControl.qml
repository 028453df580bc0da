pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../quarro.js" as Quarro

// Install or update one market plugin, and while its transfer runs: progress, size, speed, and
// pause, resume and cancel. `detailed` adds the size and speed line and the transfer buttons
// (the plugin page); the compact form (cards) shows the bar and the percentage.
ColumnLayout {
    id: control

    required property string pluginId
    required property string pluginName
    property bool detailed: false
    readonly property var manager: PluginManager
    readonly property string state: Quarro.installState(manager, pluginId)
    readonly property bool transferring: state === "downloading" || state === "paused"
    // The install or update could not start; shown under the button.
    property string startError: ""

    signal started

    spacing: Theme.spacingS

    function start() {
        control.startError = ""
        const ok = control.state === "update" ? control.manager.installQuarroUpdate(control.pluginId)
                                              : control.manager.installFromQuarro(control.pluginId)
        if (ok)
            control.started()
        else
            control.startError = control.manager.installError.length > 0
                    ? control.manager.installError : qsTr("The download could not be started.")
    }

    RowLayout {
        Layout.fillWidth: true
        visible: !control.transferring
        spacing: Theme.spacingM

        Item {
            Layout.fillWidth: control.detailed === false
        }
        AccentButton {
            objectName: "installButton"
            visible: control.state === "available" || control.state === "update"
            enabled: !control.manager.quarroInstallActive
            iconName: control.state === "update" ? "ic_fluent_arrow_sync_20_regular" : "ic_fluent_arrow_download_20_regular"
            text: control.state === "update" ? qsTr("Update") : qsTr("Install")
            Accessible.name: control.state === "update" ? qsTr("Update %1").arg(control.pluginName)
                                                        : qsTr("Install %1").arg(control.pluginName)
            ToolTip.text: qsTr("Another download is running. Wait for it to finish.")
            ToolTip.visible: hovered && !enabled
            onClicked: control.start()
        }
        Button {
            visible: control.state === "installed" || control.state === "pending"
            enabled: false
            iconName: control.state === "installed" ? "ic_fluent_checkmark_20_regular" : "ic_fluent_history_20_regular"
            text: control.state === "installed" ? qsTr("Installed") : qsTr("Restart to finish")
            Accessible.name: text + " " + control.pluginName
        }
        Item {
            Layout.fillWidth: control.detailed
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: control.transferring
        spacing: Theme.spacingXS

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingS

            CaptionLabel {
                objectName: "transferStatus"
                Layout.fillWidth: true
                text: control.state === "paused"
                      ? qsTr("Paused · %1 %").arg(Math.floor(control.manager.installProgress))
                      : control.manager.installTotalBytes > 0
                        ? qsTr("Downloading · %1 %").arg(Math.floor(control.manager.installProgress))
                        : qsTr("Downloading…")
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "pauseButton"
                visible: control.detailed
                iconName: control.state === "paused" ? "ic_fluent_play_20_regular" : "ic_fluent_pause_20_regular"
                Accessible.name: control.state === "paused" ? qsTr("Resume download") : qsTr("Pause download")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: control.state === "paused" ? control.manager.resumePluginInstall()
                                                      : control.manager.pausePluginInstall()
            }
            ToolButton {
                objectName: "cancelButton"
                visible: control.detailed
                iconName: "ic_fluent_dismiss_20_regular"
                Accessible.name: qsTr("Cancel download")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: control.manager.cancelPluginInstall()
            }
        }
        ProgressBar {
            objectName: "transferProgress"
            Layout.fillWidth: true
            from: 0
            to: 100
            value: control.manager.installProgress
            indeterminate: control.state === "downloading" && control.manager.installTotalBytes <= 0
            severity: control.state === "paused" ? Theme.Warning : Theme.Informational
            Accessible.name: qsTr("Download progress of %1").arg(control.pluginName)
        }
        CaptionLabel {
            objectName: "transferDetails"
            Layout.fillWidth: true
            visible: control.detailed
            secondary: true
            text: control.state === "paused"
                  ? Quarro.formatProgress(control.manager.installDownloadedBytes, control.manager.installTotalBytes)
                  : qsTr("%1 · %2").arg(Quarro.formatProgress(control.manager.installDownloadedBytes,
                                                              control.manager.installTotalBytes))
                                   .arg(Quarro.formatSpeed(control.manager.installSpeed))
        }
    }

    CaptionLabel {
        Layout.fillWidth: true
        visible: control.startError.length > 0
        color: Theme.critical
        text: control.startError
    }
}
