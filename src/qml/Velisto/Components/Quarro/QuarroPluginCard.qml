pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import ".."
import "../quarro.js" as Quarro

// One market plugin in a list or grid: icon, name, author, summary and the install control.
// Clicking it (or Enter while it has focus) opens the plugin's page.
Card {
    id: card

    required property var record
    required property string baseUrl
    readonly property string pluginId: String(record.id || "")
    readonly property string pluginName: String(record.name || record.id || "")

    signal opened

    hoverHighlight: true
    padding: Theme.spacingL
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: pluginName
    Accessible.description: String(record.description || "")
    Accessible.onPressAction: card.opened()
    Keys.onReturnPressed: card.opened()
    Keys.onEnterPressed: card.opened()
    Keys.onSpacePressed: card.opened()

    FocusRing {
        shown: card.activeFocus
        baseRadius: Theme.radiusLarge
        anchors.margins: -(card.padding + Theme.focusWidth)
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            card.forceActiveFocus(Qt.MouseFocusReason)
            card.opened()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingM

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingL

            PluginIcon {
                Layout.alignment: Qt.AlignTop
                size: 44
                source: Quarro.iconUrl(card.record.icon, card.baseUrl)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXS

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingS

                    BodyStrongLabel {
                        Layout.fillWidth: true
                        text: card.pluginName
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    Icon {
                        visible: card.record.certified === true
                        name: "ic_fluent_checkmark_circle_20_filled"
                        size: Theme.iconSize
                        color: Theme.accent
                        Accessible.name: qsTr("Certified")
                    }
                }
                CaptionLabel {
                    Layout.fillWidth: true
                    secondary: true
                    text: {
                        const author = Quarro.authorOf(card.record)
                        const version = card.record.version ? "v" + card.record.version : ""
                        return [author, version].filter(part => part.length > 0).join(" · ")
                    }
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
        }
        CaptionLabel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignTop
            text: card.record.description || qsTr("No description.")
            secondary: !card.record.description
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        QuarroInstallControl {
            Layout.fillWidth: true
            pluginId: card.pluginId
            pluginName: card.pluginName
        }
    }
}
