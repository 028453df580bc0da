pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import ".."
import "../quarro.js" as Quarro

// The market transfers of this session, newest first: live progress, size and speed, and pause,
// resume and cancel for the one that runs.
ScrollablePage {
    id: page

    required property string baseUrl
    readonly property var manager: PluginManager
    readonly property var entries: manager.quarroActivity

    title: qsTr("Downloads")

    function statusText(entry: var): string {
        switch (entry.status) {
        case "Downloading": return Number(entry.total_bytes) > 0
                                   ? qsTr("Downloading · %1 %").arg(Math.floor(entry.progress)) : qsTr("Downloading…")
        case "Paused": return qsTr("Paused · %1 %").arg(Math.floor(entry.progress))
        case "Installed": return qsTr("Downloaded · installed at the next start")
        case "Error": return qsTr("Failed")
        case "Cancelled": return qsTr("Cancelled")
        default: return String(entry.status)
        }
    }

    Repeater {
        model: page.entries

        Card {
            id: entry

            required property var modelData
            required property int index
            readonly property string status: String(modelData.status)
            readonly property bool active: status === "Downloading" || status === "Paused"
            // Only the transfer the manager runs now can be paused or cancelled.
            readonly property bool controllable: active && page.manager.installPluginId === modelData.id

            objectName: "download_" + index
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacingS
            padding: Theme.spacingL
            Accessible.role: Accessible.ListItem
            Accessible.name: String(modelData.name) + ", " + page.statusText(modelData)

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spacingL

                PluginIcon {
                    Layout.alignment: Qt.AlignTop
                    size: 40
                    source: Quarro.iconUrl(entry.modelData.icon, page.baseUrl)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingS

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingM

                        BodyStrongLabel {
                            text: entry.modelData.name
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            Layout.maximumWidth: 320
                        }
                        CaptionLabel {
                            Layout.fillWidth: true
                            secondary: true
                            text: {
                                const kind = entry.modelData.kind === "update" ? qsTr("Update") : qsTr("Install")
                                return entry.modelData.version ? kind + " · v" + entry.modelData.version : kind
                            }
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                    }
                    ProgressBar {
                        Layout.fillWidth: true
                        visible: entry.active
                        from: 0
                        to: 100
                        value: entry.modelData.progress
                        indeterminate: entry.status === "Downloading" && Number(entry.modelData.total_bytes) <= 0
                        severity: entry.status === "Paused" ? Theme.Warning : Theme.Informational
                        Accessible.name: qsTr("Download progress of %1").arg(entry.modelData.name)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingM

                        Icon {
                            visible: !entry.active
                            name: entry.status === "Installed" ? "ic_fluent_checkmark_circle_20_filled"
                                : entry.status === "Error" ? "ic_fluent_error_circle_20_filled"
                                : "ic_fluent_dismiss_circle_20_regular"
                            size: Theme.iconSize
                            color: entry.status === "Installed" ? Theme.success
                                 : entry.status === "Error" ? Theme.critical : Theme.textSecondary
                        }
                        CaptionLabel {
                            objectName: "downloadStatus"
                            text: page.statusText(entry.modelData)
                            color: entry.status === "Error" ? Theme.critical : Theme.textSecondary
                            wrapMode: Text.NoWrap
                        }
                        CaptionLabel {
                            Layout.fillWidth: true
                            visible: entry.active || Number(entry.modelData.downloaded_bytes) > 0
                            secondary: true
                            horizontalAlignment: Text.AlignRight
                            text: entry.status === "Downloading"
                                  ? qsTr("%1 · %2").arg(Quarro.formatProgress(entry.modelData.downloaded_bytes, entry.modelData.total_bytes))
                                                   .arg(Quarro.formatSpeed(entry.modelData.speed))
                                  : Quarro.formatProgress(entry.modelData.downloaded_bytes, entry.modelData.total_bytes)
                            wrapMode: Text.NoWrap
                        }
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        visible: entry.status === "Error" && String(entry.modelData.error).length > 0
                        color: Theme.critical
                        text: entry.modelData.error
                    }
                }
                ToolButton {
                    objectName: "pauseResume"
                    visible: entry.controllable
                    iconName: entry.status === "Paused" ? "ic_fluent_play_20_regular" : "ic_fluent_pause_20_regular"
                    Accessible.name: entry.status === "Paused" ? qsTr("Resume download") : qsTr("Pause download")
                    ToolTip.text: Accessible.name
                    ToolTip.visible: hovered
                    onClicked: entry.status === "Paused" ? page.manager.resumePluginInstall()
                                                         : page.manager.pausePluginInstall()
                }
                ToolButton {
                    objectName: "cancel"
                    visible: entry.controllable
                    iconName: "ic_fluent_dismiss_20_regular"
                    Accessible.name: qsTr("Cancel download")
                    ToolTip.text: Accessible.name
                    ToolTip.visible: hovered
                    onClicked: page.manager.cancelPluginInstall()
                }
            }
        }
    }
    QuarroStateHint {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXXXL
        visible: page.entries.length === 0
        iconName: "ic_fluent_arrow_download_20_regular"
        title: qsTr("No downloads yet")
        detail: qsTr("Plugins you install or update from Plugin Quarro appear here while they download.")
    }
}
