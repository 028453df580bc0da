pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// Download mirrors, the release channel, the automatic checks and the updater itself. The
// updater is optional in this window's context: without it the page says so.
ScrollablePage {
    id: page

    readonly property var updater: typeof UpdaterBridge !== "undefined" ? UpdaterBridge : null
    readonly property string status: updater ? updater.status : ""
    property string latestVersion

    readonly property var statusTexts: ({
        "Idle": qsTr("Not checked yet."),
        "Checking": qsTr("Checking for updates…"),
        "UpToDate": qsTr("Velisto is up to date."),
        "UpdateAvailable": qsTr("Version %1 is available.").arg(latestVersion),
        "Error": qsTr("The last step failed."),
        "UnsupportedPlatform": qsTr("Updates are installed automatically on Windows only."),
        "Downloading": qsTr("Downloading the update…"),
        "Downloaded": qsTr("The update is downloaded and ready to install."),
        "Installing": qsTr("Installing; Velisto restarts when it is done.")
    })

    title: qsTr("Network and updates")

    Connections {
        target: page.updater
        ignoreUnknownSignals: true

        function onUpdateAvailable(version: string, url: string) {
            page.latestVersion = version
        }
    }

    BodyStrongLabel {
        text: qsTr("Updates")
    }
    Card {
        objectName: "updaterCard"
        Layout.fillWidth: true
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Updates")

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacingM

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXL

                Icon {
                    name: "ic_fluent_arrow_sync_20_regular"
                    size: Theme.iconSizeLarge
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    TextBlock {
                        Layout.fillWidth: true
                        text: qsTr("Velisto %1").arg(Configs.data.app.version)
                    }
                    CaptionLabel {
                        objectName: "updateStatus"
                        Layout.fillWidth: true
                        text: page.updater ? (page.statusTexts[page.status] ?? page.status)
                                           : qsTr("The updater is not available in this session.")
                    }
                }
                Button {
                    objectName: "checkUpdate"
                    text: qsTr("Check for updates")
                    enabled: page.updater !== null && ["Checking", "Downloading", "Installing"].indexOf(page.status) < 0
                    onClicked: page.updater.checkUpdate()
                }
                AccentButton {
                    objectName: "downloadUpdate"
                    visible: page.status === "UpdateAvailable"
                    text: qsTr("Download")
                    onClicked: page.updater.startDownload()
                }
                Button {
                    visible: page.status === "Downloading"
                    text: qsTr("Stop")
                    onClicked: page.updater.stopDownload()
                }
                AccentButton {
                    objectName: "installUpdate"
                    visible: page.status === "Downloaded"
                    text: qsTr("Install and restart")
                    onClicked: page.updater.startInstall()
                }
            }
            ProgressBar {
                Layout.fillWidth: true
                visible: page.status === "Downloading" || page.status === "Installing"
                indeterminate: page.status === "Installing"
                from: 0
                to: 100
                value: page.updater ? page.updater.progress : 0
            }
            CaptionLabel {
                Layout.fillWidth: true
                visible: page.status === "Downloading"
                text: qsTr("%1 % · %2 KiB/s").arg(Math.round(page.updater ? page.updater.progress : 0))
                                               .arg(Math.round((page.updater ? page.updater.speed : 0) / 1024))
            }
            CaptionLabel {
                Layout.fillWidth: true
                visible: page.status === "Error" && page.updater !== null && page.updater.errorDetails.length > 0
                secondary: false
                color: Theme.critical
                text: page.updater ? page.updater.errorDetails : ""
                wrapMode: Text.WordWrap
            }
        }
    }
    SettingRow {
        id: channel

        iconName: "ic_fluent_book_20_regular"
        title: qsTr("Release channel")
        description: qsTr("Updates come from the channel of this build: %1.").arg(channel.value ?? "")
        configKey: "app.channel"
    }
    SettingRow {
        id: autoCheck

        iconName: "ic_fluent_arrow_sync_20_regular"
        title: qsTr("Check for updates automatically")
        description: qsTr("Takes effect at the next start.")
        configKey: "network.auto_check_updates"

        ToggleSwitch {
            objectName: "autoCheckSwitch"
            Accessible.name: autoCheck.title
            checked: autoCheck.value === true
            onToggled: autoCheck.write(checked)
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Download mirror")
    }
    SettingRow {
        id: mirrorEnabled

        iconName: "ic_fluent_globe_20_regular"
        title: qsTr("Use a mirror")
        description: qsTr("Downloads releases through a mirror, often faster in mainland China.")
        configKey: "network.mirror_enabled"

        ToggleSwitch {
            Accessible.name: mirrorEnabled.title
            checked: mirrorEnabled.value === true
            onToggled: mirrorEnabled.write(checked)
        }
    }
    SettingRow {
        id: mirror

        iconName: "ic_fluent_earth_20_regular"
        title: qsTr("Mirror")
        description: (mirror.config.network.mirrors ?? {})[mirror.value] ?? ""
        configKey: "network.current_mirror"

        ComboBox {
            objectName: "mirrorBox"
            width: 180
            Accessible.name: mirror.title
            enabled: mirrorEnabled.value === true
            model: Object.keys(mirror.config.network.mirrors ?? {})
            currentIndex: Math.max(0, model.indexOf(mirror.value))
            onActivated: index => mirror.write(model[index])
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Plugin updates")
    }
    SettingRow {
        id: quarroCheck

        iconName: "ic_fluent_puzzle_piece_20_regular"
        title: qsTr("Check Plugin Quarro for plugin updates")
        configKey: "plugins.auto_check_quarro_updates"

        ToggleSwitch {
            Accessible.name: quarroCheck.title
            checked: quarroCheck.value === true
            onToggled: quarroCheck.write(checked)
        }
    }
    SettingRow {
        id: quarroInstall

        iconName: "ic_fluent_arrow_download_20_regular"
        title: qsTr("Install plugin updates automatically")
        description: qsTr("Found updates are installed at the next start.")
        configKey: "plugins.auto_install_quarro_updates"

        ToggleSwitch {
            Accessible.name: quarroInstall.title
            enabled: quarroCheck.value === true
            checked: quarroInstall.value === true
            onToggled: quarroInstall.write(checked)
        }
    }
}
