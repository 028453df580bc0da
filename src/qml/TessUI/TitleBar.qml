pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// The title bar of a frameless TessWindow: icon and title, a drag area that moves the window
// (double-click maximises), and the caption buttons. Extra items go between title and buttons.
Item {
    id: bar

    required property Window window
    property string title: window.title
    property string iconName
    property bool showMinimize: true
    property bool showMaximize: true
    property bool showClose: true
    default property alias extras: extraRow.data
    readonly property bool maximized: window.visibility === Window.Maximized
                                      || window.visibility === Window.FullScreen

    implicitHeight: Theme.titleBarHeight

    function toggleMaximized() {
        if (bar.maximized)
            bar.window.showNormal()
        else
            bar.window.showMaximized()
    }

    DragHandler {
        target: null
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active)
                bar.window.startSystemMove()
        }
    }
    TapHandler {
        enabled: bar.showMaximize
        onDoubleTapped: bar.toggleMaximized()
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingL

        Icon {
            Layout.leftMargin: Theme.spacingXL
            visible: bar.iconName.length > 0
            name: bar.iconName
            color: Theme.accent
        }
        CaptionLabel {
            Layout.leftMargin: bar.iconName.length > 0 ? 0 : Theme.spacingXL
            text: bar.title
            color: bar.window.active ? Theme.textPrimary : Theme.textTertiary
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Item {
            Layout.fillWidth: true
        }
        Row {
            id: extraRow

            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spacingS
        }
        Row {
            Layout.alignment: Qt.AlignTop

            CaptionButton {
                visible: bar.showMinimize
                iconName: "ic_fluent_subtract_20_regular"
                hint: qsTranslate("TessUI", "Minimize")
                onClicked: bar.window.showMinimized()
            }
            CaptionButton {
                visible: bar.showMaximize
                iconName: bar.maximized ? "ic_fluent_square_multiple_20_regular" : "ic_fluent_square_20_regular"
                hint: bar.maximized ? qsTranslate("TessUI", "Restore") : qsTranslate("TessUI", "Maximize")
                onClicked: bar.toggleMaximized()
            }
            CaptionButton {
                visible: bar.showClose
                closeButton: true
                iconName: "ic_fluent_dismiss_20_regular"
                hint: qsTranslate("TessUI", "Close")
                onClicked: bar.window.close()
            }
        }
    }
}
