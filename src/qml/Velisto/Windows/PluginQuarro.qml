pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components/Quarro"

// Plugin Quarro, the plugin market: featured banners and the newest plugins, every plugin with a
// search, each plugin's page, updates of the installed plugins, and this session's downloads.
// Installs go through the plugin manager, one at a time, and take effect at the next start.
TessWindow {
    id: window

    readonly property var bridge: QuarroBridge
    readonly property var manager: PluginManager
    // The pages of the navigation pane, in this order; the plugin page comes after them.
    readonly property int homePage: 0
    readonly property int pluginsPage: 1
    readonly property int updatesPage: 2
    readonly property int downloadsPage: 3
    readonly property int pluginPage: 4
    property int page: homePage
    property int pageBeforePlugin: homePage
    property var openRecord: null
    property string marketError: ""
    // The outcome of the last transfer this window saw: { severity, title, message, restart }.
    property var transferNotice: null
    readonly property int activeDownloads: manager.quarroActivity.filter(
                                               entry => entry.status === "Downloading" || entry.status === "Paused").length

    function openPlugin(record: var) {
        if (window.page !== window.pluginPage)
            window.pageBeforePlugin = window.page
        window.openRecord = record
        window.page = window.pluginPage
    }
    function openPluginId(pluginId: string) {
        const record = window.bridge.plugins.find(entry => entry && entry.id === pluginId)
        window.openPlugin(record || { id: pluginId, name: pluginId })
    }
    function goBack() {
        if (window.page === window.pluginPage)
            window.page = window.pageBeforePlugin
    }
    function showPage(index: int) {
        window.page = index
    }

    width: 1080
    height: 720
    minimumWidth: 820
    minimumHeight: 540
    // Shown by the window manager when opened.
    visible: false
    frameless: true
    iconName: "ic_fluent_puzzle_piece_20_filled"
    title: qsTr("Plugin Quarro")

    onClosing: WindowManager.closeQuarro()
    Component.onCompleted: window.bridge.refreshAll()

    Connections {
        target: window.bridge

        function onErrorOccurred(message: string) {
            window.marketError = message
        }
        function onStatusChanged(status: string) {
            if (status === "FetchingBanners" || status === "FetchingPlugins")
                window.marketError = ""
        }
    }
    Connections {
        target: window.manager
        ignoreUnknownSignals: true

        function onShowQuarroDownloadsRequested() {
            window.showPage(window.downloadsPage)
        }
        function onPluginInstallSucceeded(pluginId: string, version: string) {
            const meta = window.bridge.plugins.find(entry => entry && entry.id === pluginId)
            const name = meta && meta.name ? meta.name : pluginId
            window.transferNotice = {
                severity: Theme.Success,
                title: qsTr("%1 is downloaded").arg(name),
                message: qsTr("Restart Velisto to finish installing it."),
                restart: true
            }
        }
        function onPluginInstallFailed(message: string) {
            window.transferNotice = {
                severity: Theme.Error,
                title: qsTr("The plugin could not be installed"),
                message: message,
                restart: false
            }
        }
    }

    NavigationView {
        id: navigation

        anchors.fill: parent
        paneTitle: qsTr("Plugin market")
        currentIndex: window.page === window.pluginPage ? window.pageBeforePlugin : window.page
        model: [
            { text: qsTr("Home"), icon: "home" },
            { text: qsTr("All plugins"), icon: "apps" },
            { text: window.manager.quarroUpdateCount > 0 ? qsTr("Updates (%1)").arg(window.manager.quarroUpdateCount)
                                                        : qsTr("Updates"), icon: "arrow_sync" },
            { text: window.activeDownloads > 0 ? qsTr("Downloads (%1)").arg(window.activeDownloads)
                                               : qsTr("Downloads"), icon: "arrow_download" }
        ]
        onItemClicked: index => window.showPage(index)

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            InfoBar {
                objectName: "marketErrorBar"
                Layout.fillWidth: true
                Layout.margins: Theme.spacingL
                Layout.bottomMargin: 0
                visible: window.marketError.length > 0
                severity: Theme.Warning
                title: qsTr("Plugin Quarro could not be reached")
                message: qsTr("Check your connection or the market address in Settings. (%1)").arg(window.marketError)
                onClosed: window.marketError = ""

                Button {
                    text: qsTr("Try again")
                    onClicked: window.bridge.refreshAll()
                }
            }
            InfoBar {
                objectName: "transferBar"
                Layout.fillWidth: true
                Layout.margins: Theme.spacingL
                Layout.bottomMargin: 0
                visible: window.transferNotice !== null
                severity: window.transferNotice ? window.transferNotice.severity : Theme.Informational
                title: window.transferNotice ? window.transferNotice.title : ""
                message: window.transferNotice ? window.transferNotice.message : ""
                onClosed: window.transferNotice = null

                Button {
                    visible: window.transferNotice !== null && window.transferNotice.restart === true
                    text: qsTr("Restart now")
                    onClicked: AppCentral.restart()
                }
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: window.page

                QuarroHomePage {
                    bridge: window.bridge
                    onPluginOpened: record => window.openPlugin(record)
                    onPluginIdOpened: pluginId => window.openPluginId(pluginId)
                    onAllPluginsRequested: window.showPage(window.pluginsPage)
                }
                QuarroPluginsPage {
                    id: pluginsPage

                    bridge: window.bridge
                    onPluginOpened: record => window.openPlugin(record)
                }
                QuarroUpdatesPage {
                    id: updatesPage

                    onVisibleChanged: {
                        if (visible && !checkedOnce && !window.manager.quarroUpdatesChecking)
                            check()
                    }
                }
                QuarroDownloadsPage {
                    baseUrl: window.bridge.baseUrl
                }
                QuarroPluginPage {
                    record: window.openRecord
                    baseUrl: window.bridge.baseUrl
                    onBackRequested: window.goBack()
                }
            }
        }
    }

    Shortcut {
        sequence: StandardKey.Find
        onActivated: {
            window.showPage(window.pluginsPage)
            pluginsPage.focusSearch()
        }
    }
    Shortcut {
        sequences: ["Alt+Left", "Backspace"]
        enabled: window.page === window.pluginPage
        onActivated: window.goBack()
    }
    Shortcut {
        sequences: [StandardKey.Refresh, "Ctrl+R"]
        onActivated: window.page === window.updatesPage ? updatesPage.check() : window.bridge.refreshAll()
    }
    Shortcut {
        sequence: StandardKey.Close
        onActivated: WindowManager.closeQuarro()
    }
}
