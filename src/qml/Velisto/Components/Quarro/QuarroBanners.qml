pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../quarro.js" as Quarro

// The market's home banners, one at a time: title, text and image of each slide, with the
// previous and next buttons and one dot per slide. The slides turn every few seconds while the
// pointer is not over them. A slide naming a plugin (`plugin_id`) opens its page; one with a
// web link (`url`) opens it in the browser.
Rectangle {
    id: banners

    required property var slides
    required property string baseUrl
    property int current: 0
    readonly property var slide: slides.length > 0 ? slides[Math.min(current, slides.length - 1)] : ({})
    readonly property string slideTitle: String(slide.title || slide.name || "")
    readonly property string slideText: String(slide.description || slide.subtitle || "")
    readonly property string slidePlugin: String(slide.plugin_id || slide.plugin || "")
    readonly property string slideLink: /^https?:\/\//i.test(String(slide.url || slide.link || ""))
                                        ? String(slide.url || slide.link) : ""

    signal pluginRequested(string pluginId)

    function step(by: int) {
        if (banners.slides.length > 0)
            banners.current = (banners.current + by + banners.slides.length) % banners.slides.length
    }

    implicitHeight: 200
    radius: Theme.radiusLarge
    color: Theme.accentSubtle
    border.width: Theme.strokeWidth
    border.color: Theme.cardStroke
    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Featured")

    onSlidesChanged: if (current >= slides.length) current = 0

    Image {
        id: picture

        anchors.fill: parent
        anchors.margins: Theme.strokeWidth
        source: Quarro.iconUrl(banners.slide.image || banners.slide.cover || "", banners.baseUrl)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
    }
    // Keeps the text readable over any picture.
    Rectangle {
        anchors.fill: parent
        visible: picture.visible
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.62) }
            GradientStop { position: 0.7; color: Qt.rgba(0, 0, 0, 0.0) }
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.spacingXXXL + Theme.spacingM
        anchors.rightMargin: Theme.spacingXXXL * 3
        spacing: Theme.spacingM

        SubtitleLabel {
            objectName: "bannerTitle"
            Layout.fillWidth: true
            text: banners.slideTitle
            color: picture.visible ? "#ffffff" : Theme.textPrimary
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        BodyLabel {
            Layout.fillWidth: true
            visible: text.length > 0
            text: banners.slideText
            color: picture.visible ? "#e6ffffff" : Theme.textSecondary
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        AccentButton {
            Layout.topMargin: Theme.spacingS
            visible: banners.slidePlugin.length > 0 || banners.slideLink.length > 0
            text: banners.slidePlugin.length > 0 ? qsTr("View plugin") : qsTr("Learn more")
            iconName: banners.slidePlugin.length > 0 ? "ic_fluent_puzzle_piece_20_regular" : "ic_fluent_open_20_regular"
            onClicked: banners.slidePlugin.length > 0 ? banners.pluginRequested(banners.slidePlugin)
                                                      : Qt.openUrlExternally(banners.slideLink)
        }
    }

    ToolButton {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        visible: banners.slides.length > 1
        iconName: "ic_fluent_chevron_left_20_regular"
        textColor: picture.visible ? "#ffffff" : Theme.textPrimary
        Accessible.name: qsTr("Previous banner")
        onClicked: banners.step(-1)
    }
    ToolButton {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        visible: banners.slides.length > 1
        iconName: "ic_fluent_chevron_right_20_regular"
        textColor: picture.visible ? "#ffffff" : Theme.textPrimary
        Accessible.name: qsTr("Next banner")
        onClicked: banners.step(1)
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingL
        visible: banners.slides.length > 1
        spacing: Theme.spacingS

        Repeater {
            model: banners.slides.length

            Rectangle {
                required property int index

                width: index === banners.current ? Theme.spacingXL : Theme.spacingM
                height: Theme.spacingM / 2 + 2
                radius: height / 2
                color: index === banners.current ? Theme.accent : Theme.controlStrokeStrong
                opacity: index === banners.current ? 1 : 0.6

                Behavior on width {
                    NumberAnimation { duration: Theme.durationNormal }
                }
            }
        }
    }
    HoverHandler {
        id: hover
    }
    Timer {
        interval: 6000
        repeat: true
        running: banners.visible && banners.slides.length > 1 && !hover.hovered
        onTriggered: banners.step(1)
    }
}
