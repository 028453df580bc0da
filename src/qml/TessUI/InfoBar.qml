pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// An inline status message with a severity colour and icon, a bold title, a message, optional
// actions (children) and a close button.
T.Control {
    id: bar

    property int severity: Theme.Informational
    property string title
    property string message
    property bool closable: true
    default property alias actions: actionRow.data

    signal closed

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spacingL
    leftPadding: Theme.spacingXL
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    contentItem: RowLayout {
        spacing: Theme.spacingL

        Icon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.spacingXS
            name: Theme.severityIcon(bar.severity)
            size: Theme.iconSizeLarge
            color: Theme.severityColor(bar.severity)
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacingL

            TextBlock {
                visible: bar.title.length > 0
                text: bar.title
                strong: true
                wrapMode: Text.NoWrap
            }
            TextBlock {
                visible: bar.message.length > 0
                width: Math.min(implicitWidth, parent.width)
                text: bar.message
            }
        }
        Row {
            id: actionRow

            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spacingM
        }
        ToolButton {
            Layout.alignment: Qt.AlignTop
            visible: bar.closable
            iconName: "ic_fluent_dismiss_20_regular"
            onClicked: {
                bar.visible = false
                bar.closed()
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.severityBackground(bar.severity)
        border.width: Theme.strokeWidth
        border.color: Theme.cardStroke
    }
}
