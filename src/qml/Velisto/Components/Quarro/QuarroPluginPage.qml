pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import ".."
import "../quarro.js" as Quarro

// One plugin's page: its header with the install or update control, and the author's page
// (Markdown) drawn as rich text.
ScrollablePage {
    id: page

    // Null while no plugin is open.
    required property var record
    required property string baseUrl
    readonly property string pluginId: String(record ? record.id || "" : "")
    readonly property string pluginName: String(record ? record.name || record.id || "" : "")
    // The page the author wrote, or the short description when there is none.
    readonly property string markdown: record ? String(record.readme || record.content || record.description || "") : ""
    readonly property var installed: Quarro.installedMeta(PluginManager, pluginId)

    signal backRequested

    function openLink(link: string) {
        // Only web links leave the window; anything else on a page from outside is ignored.
        if (/^https?:\/\//i.test(link))
            Qt.openUrlExternally(link)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingS

        ToolButton {
            objectName: "backButton"
            iconName: "ic_fluent_arrow_left_20_regular"
            text: qsTr("Back")
            Accessible.name: qsTr("Back to the plugins")
            onClicked: page.backRequested()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingM
        spacing: Theme.spacingXL

        PluginIcon {
            Layout.alignment: Qt.AlignTop
            size: 72
            source: Quarro.iconUrl(page.record ? page.record.icon : "", page.baseUrl)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXS

            RowLayout {
                spacing: Theme.spacingM

                TitleLabel {
                    objectName: "pluginTitle"
                    text: page.pluginName
                }
                Rectangle {
                    visible: page.record && page.record.certified === true
                    implicitWidth: certifiedRow.implicitWidth + 2 * Theme.spacingM
                    implicitHeight: certifiedRow.implicitHeight + Theme.spacingS
                    radius: height / 2
                    color: Theme.accentSubtle

                    Row {
                        id: certifiedRow

                        anchors.centerIn: parent
                        spacing: Theme.spacingXS

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "ic_fluent_checkmark_circle_20_filled"
                            size: Theme.iconSize
                            color: Theme.accent
                        }
                        CaptionLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Certified")
                            color: Theme.textAccent
                        }
                    }
                }
            }
            BodyLabel {
                Layout.fillWidth: true
                secondary: true
                text: {
                    const parts = []
                    const author = Quarro.authorOf(page.record)
                    if (author.length > 0)
                        parts.push(qsTr("by %1").arg(author))
                    if (page.record && page.record.version)
                        parts.push(qsTr("Version %1").arg(page.record.version))
                    parts.push(page.pluginId)
                    return parts.join(" · ")
                }
            }
            CaptionLabel {
                Layout.fillWidth: true
                visible: page.installed !== null
                secondary: true
                text: page.installed ? qsTr("Installed: version %1").arg(page.installed.version || "?") : ""
            }
            QuarroInstallControl {
                objectName: "pageInstall"
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                Layout.topMargin: Theme.spacingM
                pluginId: page.pluginId
                pluginName: page.pluginName
                detailed: true
            }
        }
    }
    Separator {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXL
        Layout.bottomMargin: Theme.spacingM
    }
    Text {
        objectName: "pluginReadme"
        Layout.fillWidth: true
        visible: page.markdown.length > 0
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        text: MarkdownRenderBridge.render(page.markdown)
        baseUrl: page.baseUrl + "/"
        color: Theme.textPrimary
        linkColor: Theme.textAccent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        onLinkActivated: link => page.openLink(link)

        HoverHandler {
            cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
    BodyLabel {
        Layout.fillWidth: true
        visible: page.markdown.length === 0
        secondary: true
        text: qsTr("The author has not written a page for this plugin yet.")
    }
}
