pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The settings window: one page per area, chosen in the navigation pane; the pages that plugins
// register follow the program's own. Every change is written at once.
TessWindow {
    id: window

    readonly property var pages: [
        { key: "general", text: qsTr("General"), icon: "ic_fluent_settings_20_regular", file: "GeneralPage.qml" },
        { key: "widgets", text: qsTr("Widgets"), icon: "ic_fluent_apps_20_regular", file: "WidgetsPage.qml" },
        { key: "schedule", text: qsTr("Schedule"), icon: "ic_fluent_calendar_ltr_20_regular", file: "SchedulePage.qml" },
        { key: "notifications", text: qsTr("Notifications"), icon: "ic_fluent_alert_20_regular", file: "NotificationsPage.qml" },
        { key: "autohide", text: qsTr("Auto-hide"), icon: "ic_fluent_eye_off_20_regular", file: "AutoHidePage.qml" },
        { key: "themes", text: qsTr("Themes"), icon: "ic_fluent_paint_brush_20_regular", file: "ThemesPage.qml" },
        { key: "plugins", text: qsTr("Plugins"), icon: "ic_fluent_puzzle_piece_20_regular", file: "PluginsPage.qml" },
        { key: "shortcuts", text: qsTr("Tray shortcuts"), icon: "ic_fluent_grid_20_regular", file: "ShortcutsPage.qml" },
        { key: "updates", text: qsTr("Network and updates"), icon: "ic_fluent_arrow_sync_20_regular", file: "UpdatesPage.qml" },
        { key: "logs", text: qsTr("Logs"), icon: "ic_fluent_document_20_regular", file: "LogsPage.qml" }
    ]
    readonly property var extraPages: UtilsBackend ? UtilsBackend.extraSettings : []
    readonly property var footerPages: [
        { key: "about", text: qsTr("About"), icon: "ic_fluent_info_20_regular", file: "AboutPage.qml" }
    ]
    readonly property var navigationEntries: pages.concat(extraPages.map(function (page) {
        return { key: page.id, text: page.title, icon: page.icon, url: page.page, properties: page.properties }
    }))
    readonly property var currentEntry: navigation.currentIndex < navigationEntries.length
                                        ? navigationEntries[navigation.currentIndex]
                                        : footerPages[navigation.currentIndex - navigationEntries.length]
    property alias currentIndex: navigation.currentIndex

    // Opens a page by its key ("general", "about", or a plugin page's id); false when unknown.
    function showPage(key: string): bool {
        const all = navigationEntries.concat(footerPages)
        for (let i = 0; i < all.length; ++i) {
            if (all[i].key === key) {
                navigation.currentIndex = i
                return true
            }
        }
        return false
    }

    width: 980
    height: 720
    minimumWidth: 760
    minimumHeight: 520
    // Shown by the window manager when opened; creating the window does not show it.
    visible: false
    frameless: true
    iconName: "ic_fluent_settings_20_filled"
    title: qsTr("Velisto Settings")

    onClosing: WindowManager.closeSettings()

    NavigationView {
        id: navigation

        objectName: "settingsNavigation"
        anchors.fill: parent
        paneTitle: qsTr("Settings")
        model: window.navigationEntries
        footerModel: window.footerPages

        Loader {
            id: pageLoader

            objectName: "pageLoader"
            anchors.fill: parent
            focus: true

            function load() {
                const entry = window.currentEntry
                if (!entry)
                    return
                if (entry.url)
                    setSource(Qt.resolvedUrl("../Pages/PluginSettingsPage.qml"),
                              { pageUrl: entry.url, pageProperties: entry.properties ?? {} })
                else
                    setSource(Qt.resolvedUrl("../Pages/" + entry.file))
            }

            Component.onCompleted: load()
            Connections {
                target: window

                function onCurrentEntryChanged() {
                    pageLoader.load()
                }
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: WindowManager.closeSettings()
    }
    Shortcut {
        sequences: ["Ctrl+Tab", "Ctrl+PgDown"]
        onActivated: navigation.currentIndex = (navigation.currentIndex + 1) % navigation.count
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Tab", "Ctrl+PgUp"]
        onActivated: navigation.currentIndex = (navigation.currentIndex + navigation.count - 1) % navigation.count
    }
}
