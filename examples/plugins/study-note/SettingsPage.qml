import QtQuick
import QtQuick.Layouts
import TessUI

// The plugin's page in the Settings window. The window sets pluginId; the page finds the plugin
// object through the backend bridge and writes through its settings model (types and locks checked).
ColumnLayout {
    id: page

    required property string pluginId
    readonly property QtObject backend: PluginBackendBridge.get_backend(pluginId)

    spacing: Theme.spacingM

    SubtitleLabel {
        text: qsTr("Study Note")
    }
    BodyLabel {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("The note the widget shows and the tray shortcut recalls.")
    }
    TextField {
        objectName: "noteField"
        Layout.fillWidth: true
        text: page.backend ? page.backend.note : ""
        onEditingFinished: {
            if (page.backend)
                page.backend.setNote(text)
        }
    }
    CheckBox {
        objectName: "boldBox"
        text: qsTr("Bold")
        checked: page.backend ? page.backend.bold : false
        onToggled: {
            if (page.backend)
                page.backend.setBold(checked)
        }
    }
}
