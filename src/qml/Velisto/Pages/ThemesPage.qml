pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// The theme catalogue with previews: switch, import from an archive (asking before one replaces
// an installed theme), open a theme's folder, uninstall an imported one.
ScrollablePage {
    id: page

    property string message
    property int messageSeverity: Theme.Informational
    property var conflicts: []
    property string pendingUninstall

    function tell(text: string, severity: int) {
        message = text
        messageSeverity = severity
    }

    title: qsTr("Themes")

    Connections {
        target: VLThemeManager

        function onThemeImportSucceeded() {
            page.tell(qsTr("The theme was imported."), Theme.Success)
        }
        function onThemeImportFailed(text: string) {
            page.tell(text, Theme.Error)
        }
    }

    SettingRow {
        id: themeRow

        objectName: "themeRow"
        iconName: "ic_fluent_paint_brush_20_regular"
        title: qsTr("Installed themes")
        description: qsTr("The look of the widgets on the desktop.")
        configKey: "preferences.current_theme"

        Button {
            objectName: "importTheme"
            text: qsTr("Import…")
            iconName: "ic_fluent_arrow_import_20_regular"
            onClicked: {
                page.message = ""
                const found = VLThemeManager.importTheme()
                if (found.length > 0) {
                    page.conflicts = found
                    conflictDialog.open()
                }
            }
        }
    }
    InfoBar {
        objectName: "themeMessage"
        Layout.fillWidth: true
        visible: page.message.length > 0
        severity: page.messageSeverity
        message: page.message
        onClosed: page.message = ""
    }
    GridLayout {
        Layout.fillWidth: true
        columns: Math.max(1, Math.floor(width / 300))
        columnSpacing: Theme.spacingM
        rowSpacing: Theme.spacingM

        Repeater {
            model: VLThemeManager.themes

            Card {
                id: theme

                required property var modelData
                readonly property bool current: VLThemeManager.currentTheme === modelData.id
                readonly property bool external: modelData._type === "external"

                objectName: "theme_" + modelData.id
                Layout.fillWidth: true
                Layout.preferredWidth: 300
                padding: Theme.spacingM
                Accessible.role: Accessible.Grouping
                Accessible.name: modelData.name

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.spacingS

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: width * 9 / 16
                        radius: Theme.radius
                        color: theme.modelData.color ?? Theme.subtleFill
                        clip: true
                        border.width: theme.current ? 2 : Theme.strokeWidth
                        border.color: theme.current ? Theme.accent : Theme.cardStroke

                        Image {
                            anchors.fill: parent
                            anchors.margins: parent.border.width
                            source: theme.modelData.preview ?? ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            visible: status === Image.Ready
                        }
                        Icon {
                            anchors.centerIn: parent
                            visible: !theme.modelData.preview
                            name: "ic_fluent_image_20_regular"
                            size: Theme.iconSizeHero
                            color: Theme.textTertiary
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        BodyStrongLabel {
                            Layout.fillWidth: true
                            text: theme.modelData.name
                            elide: Text.ElideRight
                        }
                        Icon {
                            visible: theme.current
                            name: "ic_fluent_checkmark_circle_20_filled"
                            color: Theme.accent
                        }
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        text: qsTr("%1 · version %2").arg(theme.modelData.author ?? "").arg(theme.modelData.version ?? "")
                        elide: Text.ElideRight
                    }
                    BodyLabel {
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        text: theme.modelData.description ?? ""
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingS

                        AccentButton {
                            objectName: "useTheme"
                            text: theme.current ? qsTr("In use") : qsTr("Use")
                            enabled: !theme.current && !themeRow.locked
                            Accessible.name: qsTr("Use %1").arg(theme.modelData.name)
                            onClicked: {
                                if (!VLThemeManager.themeChange(theme.modelData.id))
                                    page.tell(qsTr("The theme could not be switched."), Theme.Error)
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        ToolButton {
                            iconName: "ic_fluent_folder_open_20_regular"
                            visible: theme.external
                            Accessible.name: qsTr("Open the folder of %1").arg(theme.modelData.name)
                            onClicked: VLThemeManager.openThemeFolder(theme.modelData.id)
                        }
                        ToolButton {
                            iconName: "ic_fluent_delete_20_regular"
                            visible: theme.external
                            Accessible.name: qsTr("Uninstall %1").arg(theme.modelData.name)
                            onClicked: {
                                page.pendingUninstall = theme.modelData.id
                                uninstallDialog.open()
                            }
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: conflictDialog

        objectName: "themeConflictDialog"
        title: qsTr("Replace installed themes?")
        primaryText: qsTr("Replace")
        onAccepted: VLThemeManager.importThemeWithPath(page.conflicts[0].zip_path)

        BodyLabel {
            width: parent ? parent.width : implicitWidth
            wrapMode: Text.WordWrap
            text: qsTr("The archive would replace: %1.").arg(page.conflicts.map(
                      conflict => conflict.name ?? conflict.existing_id ?? conflict.id ?? conflict.folder).join(", "))
        }
    }
    Dialog {
        id: uninstallDialog

        title: qsTr("Uninstall the theme?")
        primaryText: qsTr("Uninstall")
        onAccepted: {
            if (!VLThemeManager.uninstallTheme(page.pendingUninstall))
                page.tell(qsTr("The theme could not be uninstalled."), Theme.Error)
        }

        BodyLabel {
            text: qsTr("Its files are deleted; the default theme is used if it is in use.")
            wrapMode: Text.WordWrap
        }
    }
}
