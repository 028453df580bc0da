pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import ".."

// The installed plugins the market knows, with their newest release: the update check and one
// update button per plugin.
ScrollablePage {
    id: page

    readonly property var manager: PluginManager
    readonly property var items: manager.quarroPlugins
    property bool checkedOnce: false
    property string checkResult: ""

    function check() {
        page.checkResult = ""
        page.checkedOnce = true
        page.manager.checkQuarroUpdates()
    }

    title: qsTr("Updates")

    Connections {
        target: page.manager

        function onQuarroUpdateCheckCompleted(background: bool, results: var) {
            if (background)
                return
            const list = results || []
            const updates = list.filter(result => result && result.update_available).length
            const failed = list.filter(result => result && String(result.update_error || "").length > 0).length
            if (list.length === 0)
                page.checkResult = qsTr("None of your installed plugins comes from Plugin Quarro.")
            else if (updates > 0)
                page.checkResult = qsTr("%1 update(s) available.").arg(updates)
            else if (failed === list.length)
                page.checkResult = qsTr("Plugin Quarro could not be asked about your plugins.")
            else
                page.checkResult = qsTr("Your plugins are up to date.")
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL

        ProgressRing {
            visible: page.manager.quarroUpdatesChecking
            running: visible
            size: Theme.iconSizeLarge
        }
        BodyLabel {
            Layout.fillWidth: true
            objectName: "checkResult"
            secondary: true
            text: page.manager.quarroUpdatesChecking ? qsTr("Asking Plugin Quarro for new releases…")
                : page.checkResult.length > 0 ? page.checkResult
                : qsTr("Find out whether your plugins from Plugin Quarro have new releases.")
        }
        Button {
            objectName: "checkUpdatesButton"
            enabled: !page.manager.quarroUpdatesChecking
            iconName: "ic_fluent_arrow_sync_20_regular"
            text: qsTr("Check for updates")
            onClicked: page.check()
        }
    }

    Repeater {
        model: page.items

        Card {
            id: row

            required property var modelData
            readonly property bool hasError: String(modelData.update_error || "").length > 0
            readonly property string pluginName: String(modelData.name || modelData.id)

            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingS
            padding: Theme.spacingL
            Accessible.role: Accessible.ListItem
            Accessible.name: pluginName

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spacingL

                PluginIcon {
                    size: 36
                    source: row.modelData.icon || ""
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    BodyStrongLabel {
                        Layout.fillWidth: true
                        text: row.pluginName
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        secondary: true
                        text: {
                            if (row.modelData.update_available)
                                return qsTr("Version %1 → %2").arg(row.modelData.version || "?").arg(row.modelData.latest_version)
                            const parts = [qsTr("Version %1").arg(row.modelData.version || "?")]
                            if (row.modelData.local_updated_at)
                                parts.push(qsTr("installed %1").arg(row.modelData.local_updated_at))
                            return parts.join(" · ")
                        }
                    }
                }
                QuarroInstallControl {
                    Layout.preferredWidth: 240
                    visible: row.modelData.update_available === true
                    pluginId: String(row.modelData.id)
                    pluginName: row.pluginName
                }
                CaptionLabel {
                    visible: row.modelData.update_available !== true
                    color: row.hasError ? Theme.critical : Theme.success
                    text: row.hasError ? qsTr("Not found in Plugin Quarro") : qsTr("Up to date")
                }
            }
        }
    }
    QuarroStateHint {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXXXL
        visible: page.items.length === 0 && !page.manager.quarroUpdatesChecking
        iconName: "ic_fluent_arrow_sync_20_regular"
        title: page.checkedOnce ? qsTr("No market plugins installed") : qsTr("Not checked yet")
        detail: page.checkedOnce ? qsTr("Plugins you install from Plugin Quarro appear here with their updates.")
                                 : qsTr("Check for updates to see your plugins from Plugin Quarro.")
    }
}
