pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The version, what it brings and the licence.
ScrollablePage {
    id: page

    title: qsTr("About")

    Card {
        Layout.fillWidth: true
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Velisto")

        RowLayout {
            anchors.fill: parent
            spacing: Theme.spacingXL

            Image {
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                source: PathManager.images("logo.png")
                sourceSize: Qt.size(128, 128)
                fillMode: Image.PreserveAspectFit
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                SubtitleLabel {
                    text: "Velisto"
                }
                BodyLabel {
                    objectName: "aboutVersion"
                    text: qsTr("Version %1 (%2)").arg(Configs.data.app.version).arg(Configs.data.app.channel)
                }
                CaptionLabel {
                    text: qsTr("A desktop companion for school timetables.")
                }
            }
            Button {
                objectName: "whatsNew"
                iconName: "ic_fluent_sparkle_20_regular"
                text: qsTr("What's new")
                onClicked: WindowManager.openWhatsNew()
            }
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Licence")
    }
    Card {
        Layout.fillWidth: true
        Layout.preferredHeight: 320
        padding: Theme.spacingS

        Flickable {
            id: licence

            anchors.fill: parent
            contentHeight: licenceText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            TextEdit {
                id: licenceText

                objectName: "licenceText"
                width: licence.width - Theme.spacingL
                padding: Theme.spacingM
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: "monospace"
                font.pixelSize: Theme.captionSize
                color: Theme.textPrimary
                selectionColor: Theme.accent
                text: UtilsBackend.licenseText
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Licence")
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true

        Button {
            iconName: "ic_fluent_copy_20_regular"
            text: qsTr("Copy the licence")
            onClicked: UtilsBackend.copyToClipboard(UtilsBackend.licenseText)
        }
    }
}
