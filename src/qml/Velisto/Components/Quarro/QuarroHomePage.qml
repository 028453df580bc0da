pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The market's front page: the featured banners and the newest plugins.
ScrollablePage {
    id: page

    required property var bridge
    readonly property bool loading: bridge.status === "FetchingBanners" || bridge.status === "FetchingPlugins"
    readonly property var newest: bridge.plugins.slice(0, 6)

    signal pluginOpened(var record)
    signal pluginIdOpened(string pluginId)
    signal allPluginsRequested

    title: qsTr("Plugin Quarro")

    QuarroBanners {
        objectName: "banners"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        visible: page.bridge.banners.length > 0
        slides: page.bridge.banners
        baseUrl: page.bridge.baseUrl
        onPluginRequested: pluginId => page.pluginIdOpened(pluginId)
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXL
        spacing: Theme.spacingM

        SubtitleLabel {
            Layout.fillWidth: true
            text: qsTr("Newest plugins")
        }
        HyperlinkButton {
            visible: page.bridge.plugins.length > page.newest.length
            text: qsTr("See all %1").arg(page.bridge.plugins.length)
            onClicked: page.allPluginsRequested()
        }
    }
    QuarroPluginGrid {
        objectName: "newestGrid"
        Layout.fillWidth: true
        visible: page.newest.length > 0
        interactive: false
        records: page.newest
        baseUrl: page.bridge.baseUrl
        onPluginOpened: record => page.pluginOpened(record)
    }
    QuarroStateHint {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXXXL
        visible: page.newest.length === 0
        busy: page.loading
        title: page.loading ? qsTr("Loading Plugin Quarro…") : qsTr("No plugins to show")
        detail: page.loading ? "" : qsTr("The market has no plugins for you yet, or it could not be reached.")
    }
}
