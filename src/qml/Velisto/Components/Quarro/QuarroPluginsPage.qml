pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../quarro.js" as Quarro

// Every plugin of the market, with a search over name, id, author and description.
Item {
    id: page

    required property var bridge
    readonly property alias searchText: search.text
    readonly property var found: Quarro.filterPlugins(bridge.plugins, search.text)
    readonly property bool loading: bridge.status === "FetchingPlugins"

    signal pluginOpened(var record)

    function focusSearch() {
        search.forceActiveFocus(Qt.ShortcutFocusReason)
        search.selectAll()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pagePadding
        anchors.bottomMargin: 0
        spacing: Theme.spacingL

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingL

            TitleLabel {
                Layout.fillWidth: true
                text: qsTr("All plugins")
            }
            TextField {
                id: search

                objectName: "searchField"
                Layout.preferredWidth: 320
                leftPadding: Theme.buttonPadding + Theme.iconSize + Theme.spacingM
                placeholderText: qsTr("Search plugins")
                Accessible.name: qsTr("Search plugins")
                Keys.onEscapePressed: text = ""

                Icon {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.buttonPadding
                    anchors.verticalCenter: parent.verticalCenter
                    name: "ic_fluent_search_20_regular"
                    size: Theme.iconSize
                    color: Theme.textSecondary
                }
            }
        }
        CaptionLabel {
            Layout.fillWidth: true
            visible: page.bridge.plugins.length > 0
            secondary: true
            text: search.text.length > 0 ? qsTr("%1 of %2 plugins match").arg(page.found.length).arg(page.bridge.plugins.length)
                                         : qsTr("%1 plugins").arg(page.bridge.plugins.length)
        }
        QuarroPluginGrid {
            objectName: "pluginGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.found.length > 0
            records: page.found
            baseUrl: page.bridge.baseUrl
            onPluginOpened: record => page.pluginOpened(record)
        }
        QuarroStateHint {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.found.length === 0
            busy: page.loading && page.bridge.plugins.length === 0
            iconName: search.text.length > 0 ? "ic_fluent_search_20_regular" : "ic_fluent_puzzle_piece_20_regular"
            title: page.loading && page.bridge.plugins.length === 0 ? qsTr("Loading plugins…")
                 : search.text.length > 0 ? qsTr("No plugin matches “%1”").arg(search.text)
                 : qsTr("No plugins to show")
            detail: search.text.length > 0 ? qsTr("Try fewer or other words.") : ""
        }
    }
}
