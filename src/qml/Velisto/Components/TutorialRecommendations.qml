pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "quarro.js" as Quarro

// The first-run window's recommended plugins: the market's certified plugins, each with an
// install button. Installs are queued one after another; the downloaded plugins are installed
// when Velisto starts.
ColumnLayout {
    id: recommendations

    readonly property var bridge: TutorialRecommendationsBridge
    // Installs need the plugin manager; without it the list only informs.
    readonly property var manager: typeof PluginManager !== "undefined" ? PluginManager : null
    readonly property bool busy: installs.busy
    readonly property var list: bridge.recommendations
    // Cancels what is still waiting or downloading (the window is about to finish).
    function stopInstalls() {
        installs.waiting = []
        if (installs.current.length > 0 && recommendations.manager)
            if (!recommendations.manager.cancelPluginInstall())
                installs.current = ""
    }

    spacing: Theme.spacingL

    Component.onCompleted: recommendations.bridge.fetchRecommendations()

    QuarroInstallQueue {
        id: installs

        manager: recommendations.manager
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingM

        BodyStrongLabel {
            Layout.fillWidth: true
            text: qsTr("Recommended by Plugin Quarro")
        }
        ProgressRing {
            visible: recommendations.bridge.loading
            running: visible
            size: Theme.iconSizeLarge
        }
        ToolButton {
            objectName: "reloadRecommendations"
            iconName: "ic_fluent_arrow_clockwise_20_regular"
            enabled: !recommendations.bridge.loading
            Accessible.name: qsTr("Reload recommendations")
            ToolTip.text: Accessible.name
            ToolTip.visible: hovered
            onClicked: recommendations.bridge.fetchRecommendations()
        }
    }

    InfoBar {
        objectName: "recommendationsError"
        Layout.fillWidth: true
        visible: recommendations.bridge.error.length > 0 && !recommendations.bridge.loading
        severity: Theme.Warning
        title: qsTr("Plugin Quarro could not be reached")
        message: recommendations.list.length > 0
                 ? qsTr("Showing the plugins found earlier. (%1)").arg(recommendations.bridge.error)
                 : qsTr("Check your connection and try again, or browse the market later from the tray menu. (%1)").arg(recommendations.bridge.error)
        closable: false

        Button {
            text: qsTr("Try again")
            onClicked: recommendations.bridge.fetchRecommendations()
        }
    }

    BodyLabel {
        Layout.fillWidth: true
        visible: recommendations.list.length === 0 && !recommendations.bridge.loading
                 && recommendations.bridge.error.length === 0
        secondary: true
        text: qsTr("No recommendations right now. You can browse Plugin Quarro later from the tray menu.")
    }
    BodyLabel {
        Layout.fillWidth: true
        visible: recommendations.list.length === 0 && recommendations.bridge.loading
        secondary: true
        text: qsTr("Loading recommendations…")
    }

    ListView {
        id: listView

        objectName: "recommendationList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: recommendations.list.length > 0
        clip: true
        spacing: Theme.spacingM
        model: recommendations.list
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Recommended plugins")

        delegate: Card {
            id: card

            required property var modelData
            required property int index
            readonly property string pluginId: String(modelData.id || "")
            readonly property string state: installs.stateOf(pluginId)
            readonly property bool downloading: state === "downloading" && installs.manager !== null
            readonly property real progress: downloading ? installs.manager.installProgress : 0

            width: ListView.view.width - Theme.spacingL
            padding: Theme.spacingL
            Accessible.role: Accessible.ListItem
            Accessible.name: nameLabel.text

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spacingL

                PluginIcon {
                    Layout.alignment: Qt.AlignTop
                    size: 40
                    source: Quarro.iconUrl(card.modelData.icon, recommendations.bridge.baseUrl)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingXS

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingS

                        BodyStrongLabel {
                            id: nameLabel

                            Layout.fillWidth: !certified.visible
                            text: card.modelData.name || card.pluginId
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                        RowLayout {
                            id: certified

                            Layout.fillWidth: true
                            visible: card.modelData.certified === true
                            spacing: Theme.spacingXS

                            Icon {
                                name: "ic_fluent_checkmark_circle_20_filled"
                                size: Theme.iconSize
                                color: Theme.accent
                            }
                            CaptionLabel {
                                Layout.fillWidth: true
                                text: qsTr("Certified")
                                color: Theme.textAccent
                            }
                        }
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        secondary: true
                        text: {
                            const author = Quarro.authorOf(card.modelData)
                            const version = card.modelData.version ? "v" + card.modelData.version : ""
                            return [author, version].filter(part => part.length > 0).join(" · ")
                        }
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: card.modelData.description || ""
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    ProgressBar {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spacingS
                        visible: card.downloading
                        from: 0
                        to: 100
                        value: card.progress
                        indeterminate: card.downloading && installs.manager.installTotalBytes <= 0
                        severity: card.downloading && installs.manager.installStatus === "Paused" ? Theme.Warning
                                                                                                   : Theme.Informational
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        color: card.state === "failed" ? Theme.critical : Theme.textSecondary
                        text: card.state === "failed" ? installs.messageOf(card.pluginId)
                            : card.state === "installed" ? qsTr("Downloaded. It is installed when Velisto starts.")
                            : card.state === "queued" ? qsTr("Waiting for the download before it…")
                            : card.downloading ? qsTr("Downloading… %1 %").arg(Math.round(card.progress))
                            : ""
                    }
                }
                Button {
                    objectName: "install_" + card.pluginId
                    visible: recommendations.manager !== null
                    Layout.alignment: Qt.AlignVCenter
                    enabled: card.state === "" || card.state === "failed"
                    iconName: card.state === "installed" ? "ic_fluent_checkmark_20_regular" : "ic_fluent_arrow_download_20_regular"
                    text: card.state === "installed" ? qsTr("Added")
                        : card.state === "queued" ? qsTr("Queued")
                        : card.downloading ? qsTr("Downloading")
                        : card.state === "failed" ? qsTr("Retry") : qsTr("Install")
                    Accessible.name: qsTr("Install %1").arg(nameLabel.text)
                    onClicked: installs.enqueue(card.pluginId)
                }
            }
        }
    }

    CaptionLabel {
        Layout.fillWidth: true
        visible: recommendations.list.length > 0
        secondary: true
        text: qsTr("Plugins you add are downloaded now and installed when Velisto starts. Enable them later in Settings.")
    }
    // Keeps the notes above at the top while there is no list to fill the page.
    Item {
        Layout.fillHeight: true
        visible: recommendations.list.length === 0
    }
}
