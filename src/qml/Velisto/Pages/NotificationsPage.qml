pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// Notifications and their sounds. Everything is written through UtilsBackend: provider ids hold
// dots, so no dotted configuration key can name their switches.
ScrollablePage {
    id: page

    // Re-read after every change of the configuration.
    readonly property var config: Configs.data
    readonly property var levels: [
        { level: 0, name: qsTr("Information"), icon: "ic_fluent_info_20_regular" },
        { level: 1, name: qsTr("Announcement"), icon: "ic_fluent_alert_on_20_regular" },
        { level: 2, name: qsTr("Warning"), icon: "ic_fluent_warning_20_regular" },
        { level: 3, name: qsTr("System"), icon: "ic_fluent_shield_20_regular" }
    ]

    function soundName(path: string): string {
        if (path.length === 0)
            return qsTr("Default sound")
        const parts = path.split(/[\\/]/)
        return parts[parts.length - 1]
    }

    title: qsTr("Notifications")

    SettingRow {
        id: enabledRow

        iconName: "ic_fluent_alert_20_regular"
        title: qsTr("Notifications")
        description: qsTr("Notices and sounds when classes start and end.")
        configKey: "notifications.enabled"

        ToggleSwitch {
            objectName: "notificationsSwitch"
            Accessible.name: enabledRow.title
            checked: (page.config, UtilsBackend.getNotificationsEnabled())
            onToggled: UtilsBackend.setNotificationsEnabled(checked)
        }
    }
    SettingRow {
        id: volume

        iconName: "ic_fluent_speaker_2_20_regular"
        title: qsTr("Volume")
        description: qsTr("%1 %").arg(Math.round(volumeSlider.value * 100))
        configKey: "notifications.volume"

        Slider {
            id: volumeSlider

            objectName: "volumeSlider"
            width: 220
            Accessible.name: volume.title
            from: 0
            to: 1
            stepSize: 0.05
            value: (page.config, UtilsBackend.getGlobalVolume())
            // Written when the drag ends (or at each key press), not at every step of a drag.
            onMoved: if (!pressed) UtilsBackend.setGlobalVolume(Math.round(value * 100) / 100)
            onPressedChanged: if (!pressed) UtilsBackend.setGlobalVolume(Math.round(value * 100) / 100)
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Sounds")
    }
    Repeater {
        model: page.levels

        SettingRow {
            id: sound

            required property var modelData
            readonly property string file: (page.config, UtilsBackend.getLevelSound(modelData.level))

            objectName: "soundRow" + modelData.level
            iconName: modelData.icon
            title: modelData.name
            description: page.soundName(file)
            configKey: "notifications.level_sounds"

            ToolButton {
                iconName: "ic_fluent_play_20_regular"
                Accessible.name: qsTr("Play the %1 sound").arg(sound.title)
                onClicked: UtilsBackend.playNotificationSoundLevel(sound.modelData.level)
            }
            Button {
                objectName: "chooseSound"
                text: qsTr("Choose…")
                Accessible.name: qsTr("Choose the %1 sound").arg(sound.title)
                onClicked: UtilsBackend.selectNotificationSound(sound.modelData.level)
            }
            ToolButton {
                objectName: "resetSound"
                iconName: "ic_fluent_arrow_reset_20_regular"
                Accessible.name: qsTr("Use the default %1 sound").arg(sound.title)
                enabled: sound.file.length > 0
                onClicked: UtilsBackend.setLevelSound(sound.modelData.level, "")
            }
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Sources")
    }
    Repeater {
        model: UtilsBackend.notificationProviders

        SettingRow {
            id: provider

            required property var modelData
            readonly property var stored: (page.config.notifications.providers ?? {})[modelData.id] ?? ({})

            objectName: "provider_" + modelData.id
            iconName: (modelData.icon ?? "").startsWith("ic_fluent_") ? modelData.icon : "ic_fluent_alert_20_regular"
            title: modelData.name
            description: modelData.id
            lockedElsewhere: (page.config, Configs.isKeyLocked("notifications.providers"))

            CheckBox {
                text: qsTr("System")
                Accessible.name: qsTr("%1: system notifications").arg(provider.title)
                enabled: provider.stored.enabled ?? true
                checked: provider.stored.use_system_notify ?? false
                onToggled: UtilsBackend.setNotificationProviderSystemNotify(provider.modelData.id, checked)
            }
            CheckBox {
                text: qsTr("In the app")
                Accessible.name: qsTr("%1: notices in the app").arg(provider.title)
                enabled: provider.stored.enabled ?? true
                checked: provider.stored.use_app_notify ?? true
                onToggled: UtilsBackend.setNotificationProviderAppNotify(provider.modelData.id, checked)
            }
            ToggleSwitch {
                objectName: "providerSwitch"
                Accessible.name: provider.title
                checked: provider.stored.enabled ?? true
                onToggled: UtilsBackend.setNotificationProviderEnabled(provider.modelData.id, checked)
            }
        }
    }
    Button {
        objectName: "testNotification"
        visible: UtilsBackend.debugNotificationProvider !== null
        text: qsTr("Send a test notification")
        iconName: "ic_fluent_alert_20_regular"
        onClicked: UtilsBackend.debugNotificationProvider.push(0, qsTr("Test notification"),
                                                               qsTr("Notifications work."))
    }
}
