pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// The base of every TessUI window: themed background (transparent over a system backdrop
// material), palette and font for any standard control inside, and with `frameless` a TessUI
// title bar with caption buttons and resize borders instead of the system frame.
T.ApplicationWindow {
    id: window

    // Written by the host: the backdrop material the system draws behind this window.
    property int backdropEffect: 0
    property bool frameless: false
    property string iconName
    property bool showTitleBar: frameless
    property alias titleBar: titleBar
    readonly property bool maximized: visibility === Window.Maximized || visibility === Window.FullScreen

    minimumWidth: Theme.windowMinWidth
    minimumHeight: Theme.windowMinHeight
    flags: frameless ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    color: backdropEffect !== 0 ? "transparent" : Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    palette.window: Theme.background
    palette.windowText: Theme.textPrimary
    palette.base: Theme.controlFillInputFocus
    palette.alternateBase: Theme.layer
    palette.text: Theme.textPrimary
    palette.button: Theme.controlSolid
    palette.buttonText: Theme.textPrimary
    palette.brightText: Theme.textOnAccent
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.textOnAccent
    palette.placeholderText: Theme.textSecondary
    palette.toolTipBase: Theme.overlay
    palette.toolTipText: Theme.textPrimary
    palette.link: Theme.textAccent
    palette.mid: Theme.divider

    menuBar: TitleBar {
        id: titleBar

        window: window
        visible: window.showTitleBar
        height: visible ? implicitHeight : 0
        iconName: window.iconName
    }

    // Resize borders of a frameless window; the system frame provides them otherwise.
    component ResizeEdge: MouseArea {
        required property int edges

        enabled: window.frameless && !window.maximized
        hoverEnabled: enabled
        acceptedButtons: Qt.LeftButton
        z: 1000
        cursorShape: edges === (Qt.LeftEdge | Qt.TopEdge) || edges === (Qt.RightEdge | Qt.BottomEdge)
                     ? Qt.SizeFDiagCursor
                     : edges === (Qt.RightEdge | Qt.TopEdge) || edges === (Qt.LeftEdge | Qt.BottomEdge)
                       ? Qt.SizeBDiagCursor
                       : edges === Qt.LeftEdge || edges === Qt.RightEdge ? Qt.SizeHorCursor : Qt.SizeVerCursor
        onPressed: window.startSystemResize(edges)
    }

    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.LeftEdge
        x: 0; y: Theme.resizeBorder
        width: Theme.resizeBorder; height: parent.height - 2 * Theme.resizeBorder
    }
    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.RightEdge
        x: parent.width - width; y: Theme.resizeBorder
        width: Theme.resizeBorder; height: parent.height - 2 * Theme.resizeBorder
    }
    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.TopEdge
        x: Theme.resizeBorder; y: 0
        width: parent.width - 2 * Theme.resizeBorder; height: Theme.resizeBorder
    }
    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.BottomEdge
        x: Theme.resizeBorder; y: parent.height - height
        width: parent.width - 2 * Theme.resizeBorder; height: Theme.resizeBorder
    }
    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.LeftEdge | Qt.TopEdge
        width: Theme.resizeBorder; height: Theme.resizeBorder
    }
    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.RightEdge | Qt.TopEdge
        x: parent.width - width
        width: Theme.resizeBorder; height: Theme.resizeBorder
    }
    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.LeftEdge | Qt.BottomEdge
        y: parent.height - height
        width: Theme.resizeBorder; height: Theme.resizeBorder
    }
    ResizeEdge {
        parent: T.Overlay.overlay
        edges: Qt.RightEdge | Qt.BottomEdge
        x: parent.width - width; y: parent.height - height
        width: Theme.resizeBorder; height: Theme.resizeBorder
    }
}
