pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// Language, starting with the system and the desktop shortcut; the last two exist on Windows only.
ScrollablePage {
    id: page

    readonly property var languages: [
        { code: "en_US", name: "English" },
        { code: "zh_CN", name: "简体中文" }
    ]
    property string shortcutMessage
    property bool shortcutCreated: false

    title: qsTr("General")

    BodyStrongLabel {
        text: qsTr("Language and start")
    }
    SettingRow {
        id: language

        iconName: "ic_fluent_translate_20_regular"
        title: qsTr("Language")
        description: qsTr("The language of every window; it changes at once.")
        configKey: "locale.language"

        ComboBox {
            objectName: "languageBox"
            width: 200
            Accessible.name: language.title
            model: page.languages
            textRole: "name"
            currentIndex: Math.max(0, page.languages.findIndex(entry => entry.code === language.value))
            onActivated: index => language.report(function () {
                AppCentral.translator.setLanguage(page.languages[index].code)
                return Configs.data.locale.language === page.languages[index].code
            })
        }
    }
    SettingRow {
        id: autostart

        objectName: "autostartRow"
        visible: UtilsBackend.autostartSupported
        iconName: "ic_fluent_power_20_regular"
        title: qsTr("Start with Windows")
        description: qsTr("Velisto starts when you sign in.")

        ToggleSwitch {
            Accessible.name: autostart.title
            checked: UtilsBackend.autostartSupported && UtilsBackend.autostartEnabled()
            onToggled: {
                const wanted = checked
                checked = UtilsBackend.setAutostart(wanted)
                if (checked !== wanted)
                    autostart.error = qsTr("Windows did not accept the change.")
                else
                    autostart.error = ""
            }
        }
    }
    SettingRow {
        id: desktopShortcut

        objectName: "desktopShortcutRow"
        visible: UtilsBackend.autostartSupported
        iconName: "ic_fluent_desktop_20_regular"
        title: qsTr("Desktop shortcut")
        description: page.shortcutCreated ? qsTr("The shortcut \"Velisto 2\" is on your desktop.")
                                          : qsTr("Puts a \"Velisto 2\" shortcut on your desktop.")

        Button {
            text: qsTr("Create")
            iconName: "ic_fluent_add_20_regular"
            onClicked: {
                page.shortcutCreated = UtilsBackend.createDesktopShortcut()
                desktopShortcut.error = page.shortcutCreated
                        ? "" : qsTr("The shortcut could not be created (only an installed Velisto can create one).")
            }
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Program")
    }
    InfoBar {
        objectName: "restartBar"
        Layout.fillWidth: true
        visible: AppCentral.restartRequired === true
        closable: false
        severity: Theme.Warning
        title: qsTr("Restart required")
        message: qsTr("Some changes take effect after Velisto restarts.")

        Button {
            text: qsTr("Restart now")
            onClicked: AppCentral.restart()
        }
    }
    SettingRow {
        iconName: "ic_fluent_folder_open_20_regular"
        title: qsTr("Schedules folder")
        description: qsTr("Where your schedule files are kept.")
        visible: AppCentral.scheduleManager !== undefined && AppCentral.scheduleManager !== null

        Button {
            text: qsTr("Open folder")
            onClicked: AppCentral.scheduleManager.openSchedulesFolder()
        }
    }
}
