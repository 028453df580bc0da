pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// One setting of the settings window: icon, title and description on the left, its control (the
// children) on the right. With a `configKey` the row reads the key's value, writes it through
// Configs.set and shows, below, why a locked key cannot change or why a value was refused.
Card {
    id: row

    property string iconName
    property string title
    property string description
    // The dotted key the row stands for; also the key whose lock makes it read-only.
    property string configKey
    // Set by rows that write elsewhere (the notification switches) when their key is locked.
    property bool lockedElsewhere: false
    // The message of the last refused write; cleared by the next write.
    property string error
    // A fresh copy of the configuration: reassigned after a refused write, so that the control
    // shows the stored value again.
    property var config: Configs.data
    readonly property var value: configKey.length > 0 ? valueAt(config, configKey) : undefined
    readonly property bool locked: lockedElsewhere
                                   || (configKey.length > 0 && config !== undefined && Configs.isKeyLocked(configKey))
    default property alias control: controlSlot.data

    property bool writing: false

    function valueAt(tree, key: string) {
        let node = tree
        for (const part of key.split(".")) {
            if (node === undefined || node === null)
                return undefined
            node = node[part]
        }
        return node
    }

    // Writes the row's key; false (with the message beside the field) when it was refused.
    function write(newValue): bool {
        return report(function () { return Configs.set(row.configKey, newValue) })
    }

    // Runs a write that may fail and shows its failure; used for writes that do not go through
    // Configs.set directly.
    function report(work): bool {
        row.error = ""
        row.writing = true
        const ok = work()
        row.writing = false
        if (ok === false) {
            if (row.error.length === 0)
                row.error = row.locked ? row.lockedText : qsTr("This value was not accepted.")
            row.config = Qt.binding(function () { return Configs.data })
        }
        return ok !== false
    }

    readonly property string lockedText: qsTr("Locked: this setting is managed by a plugin or an administrator and cannot be changed here.")

    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: locked ? lockedText : description
    Layout.fillWidth: true
    padding: Theme.spacingL
    leftPadding: Theme.cardPadding
    rightPadding: Theme.cardPadding

    Connections {
        target: Configs
        enabled: row.writing

        function onErrorOccurred(message: string) {
            row.error = message
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingS

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXL

            Icon {
                visible: row.iconName.length > 0
                name: row.iconName
                size: Theme.iconSizeLarge
                color: row.locked ? Theme.textDisabled : Theme.textPrimary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                TextBlock {
                    Layout.fillWidth: true
                    text: row.title
                    color: row.locked ? Theme.textDisabled : Theme.textPrimary
                }
                CaptionLabel {
                    Layout.fillWidth: true
                    visible: row.description.length > 0
                    text: row.description
                }
            }
            Row {
                id: controlSlot

                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                spacing: Theme.spacingM
                enabled: !row.locked
                opacity: row.locked ? Theme.disabledOpacity : 1
            }
        }
        RowLayout {
            objectName: "lockNotice"
            Layout.fillWidth: true
            visible: row.locked
            spacing: Theme.spacingS

            Icon {
                name: "ic_fluent_lock_closed_20_regular"
                color: Theme.caution
            }
            CaptionLabel {
                Layout.fillWidth: true
                secondary: false
                color: Theme.caution
                text: row.lockedText
            }
        }
        RowLayout {
            objectName: "errorNotice"
            Layout.fillWidth: true
            visible: row.error.length > 0
            spacing: Theme.spacingS

            Icon {
                name: "ic_fluent_error_circle_20_regular"
                color: Theme.critical
            }
            CaptionLabel {
                Layout.fillWidth: true
                secondary: false
                color: Theme.critical
                text: row.error
            }
        }
    }
}
