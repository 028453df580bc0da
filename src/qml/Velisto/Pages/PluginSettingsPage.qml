pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The frame of a settings page that a plugin registered: the page's title and margins around the
// plugin's own file, which gets its `pluginId` (and any other registered properties).
ScrollablePage {
    id: page

    required property url pageUrl
    required property var pageProperties

    Loader {
        id: content

        objectName: "pluginPageContent"
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        Component.onCompleted: setSource(page.pageUrl, page.pageProperties ?? {})
    }
    InfoBar {
        Layout.fillWidth: true
        visible: content.status === Loader.Error
        closable: false
        severity: Theme.Error
        title: qsTr("This page could not be loaded")
        message: qsTr("The plugin's settings page has an error; the log names it.")
    }
}
