pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import TessUI
import "Velisto/Components"
import "Velisto/Components/placement.js" as Placement

// The widgets window: a frameless, transparent window on the chosen display that carries the
// desktop widgets. The backend lets input through only where `widgetsFlow`'s children and the
// floating widget are, unless `widgetsLoader.menuVisible` or `editMode` is set; so every menu,
// dialog and panel of this window sets `menuVisible` while it is open. Everything follows the
// configuration live, and changes made here go back into it.
//
// Everything is laid out on `widgetsLoader`, which spans the display (the desk). The window itself
// covers only the part of the desk that the row and its notice need: each repaint and the
// window's buffer stay small. Edit mode, menus, the panel and the
// floating widget (which can be dragged anywhere) take the whole desk while they are shown.
Window {
    id: root

    // Written by the backend while the pointer is over a widget (hover fade).
    property bool mouseHovered: false

    readonly property var config: Configs.data
    readonly property var preferences: config.preferences
    readonly property var interactions: config.interactions
    readonly property bool dark: Theme.dark
    readonly property var targetScreen: {
        const screens = Qt.application.screens
        for (let i = 0; i < screens.length; ++i) {
            if (screens[i].name === preferences.display)
                return screens[i]
        }
        return screens[0]
    }
    readonly property bool configHidden: interactions.hide.state
    readonly property bool miniMode: preferences.mini_mode
    // Hidden by a tap on the widgets: a tab stays that brings them back.
    property bool tapHidden: false
    // Replaced by the floating widget after a tap.
    property bool tapFloating: false
    readonly property bool floatingShown: !editMode
                                          && (tapFloating || (configHidden && interactions.hide.action === "floating_widget"))
    readonly property bool rowShown: editMode || (!configHidden && !tapHidden && !tapFloating)
    readonly property alias editMode: widgetsLoader.editMode
    // The context menu, the settings dialog and the tray panel, each built when first opened:
    // most sessions never open them.
    property QtObject widgetsMenu: null
    property QtObject settingsDialog: null
    property QtObject trayPanel: null
    readonly property bool panelShown: trayPanel !== null && trayPanel.visible
    readonly property bool faded: mouseHovered && interactions.hover_fade && !editMode && !widgetsLoader.menuVisible
    readonly property real widgetOpacity: (faded ? 0.22 : 1) * Math.max(0.1, Math.min(1, preferences.opacity))

    // What a tap on the widgets does (interactions.tapped_action), when taps hide at all.
    function tap() {
        if (!interactions.hide.clicked)
            return
        switch (interactions.tapped_action) {
        case "mini_mode":
            Configs.set("preferences.mini_mode", !miniMode)
            break
        case "floating_widget":
            tapFloating = true
            break
        default:
            tapHidden = true
        }
    }

    function showWidgets() {
        tapHidden = false
        tapFloating = false
        if (configHidden)
            Configs.set("interactions.hide.state", false)
    }

    function setEditMode(on) {
        widgetsLoader.editMode = on
    }

    function openMenu(x, y) {
        if (!widgetsMenu) {
            widgetsMenu = createPart("Velisto/Components/WidgetsMenu.qml",
                                     { objectName: "widgetsMenu", miniMode: Qt.binding(() => root.miniMode) })
            widgetsMenu.editRequested.connect(() => root.setEditMode(true))
            widgetsMenu.miniModeToggled.connect(() => Configs.set("preferences.mini_mode", !root.miniMode))
            widgetsMenu.hideRequested.connect(() => root.tapHidden = true)
        }
        widgetsMenu.popup(x, y)
    }

    // One of the window's own parts, built from its file on first use (its types are compiled only
    // then), above everything else in the widgets' layer.
    function createPart(file, properties) {
        const component = Qt.createComponent(Qt.resolvedUrl(file))
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        return component.createObject(widgetsLoader, properties)
    }

    function createTrayPanel() {
        const panel = createPart("Velisto/Components/TrayPanel.qml", {
                                     objectName: "trayPanel",
                                     visible: false,
                                     status: scheduleStatus,
                                     widgetsHidden: Qt.binding(() => !root.rowShown),
                                     debugMode: Qt.binding(() => root.config.app.debug_mode)
                                 })
        if (!panel)
            return null
        panel.closeRequested.connect(() => panel.visible = false)
        panel.editWidgetsRequested.connect(() => {
            panel.visible = false
            root.setEditMode(true)
        })
        panel.hiddenToggled.connect(() => {
            if (root.rowShown)
                Configs.set("interactions.hide.state", true)
            else
                root.showWidgets()
        })
        return panel
    }

    function togglePanel(position) {
        if (!trayPanel)
            trayPanel = createTrayPanel()
        if (!trayPanel)
            return
        if (trayPanel.visible) {
            trayPanel.visible = false
            return
        }
        // Desk coordinates: the panel shows over the whole desk, whatever band the window had.
        const localX = position.x - targetScreen.virtualX
        const localY = position.y - targetScreen.virtualY
        const margin = 8
        trayPanel.x = Placement.clamp(localX > deskWidth / 2 ? localX - trayPanel.width : localX,
                                      margin, deskWidth - trayPanel.width - margin)
        trayPanel.y = Placement.clamp(localY > deskHeight / 2 ? localY - trayPanel.height : localY,
                                      margin, deskHeight - trayPanel.height - margin)
        trayPanel.visible = true
        root.requestActivate()
        trayPanel.forceActiveFocus()
    }

    // The themed parts are created once the theme's skin exists, and get it from the start. The
    // floating widget is only compiled here, so that a theme that breaks it fails now rather than
    // when it is first shown; it is built while it is shown.
    function loadThemedParts() {
        const skin = skinLoader.item
        faceLoader.setSource(Qt.resolvedUrl("Velisto/Components/WidgetsFace.qml"), { skin: skin, status: scheduleStatus })
        const bubble = Qt.resolvedUrl("Velisto/theme/FloatingBubble.qml")
        const compiled = Qt.createComponent(bubble)
        if (compiled.status === Component.Error) {
            console.warn(compiled.errorString())
            AppCentral.reportThemeLoadFailure(bubble.toString())
            return
        }
        floatingLoader.setSource(bubble, { skin: skin })
    }

    // Themed files are read again only for new loads: every loader starts from scratch.
    function reloadTheme() {
        faceLoader.source = ""
        floatingLoader.source = ""
        skinLoader.source = ""
        Qt.callLater(() => skinLoader.source = Qt.resolvedUrl("Velisto/theme/Skin.qml"))
    }

    function reportFailure(loader) {
        if (loader.status === Loader.Error)
            AppCentral.reportThemeLoadFailure(loader.source.toString())
    }

    // A window that covers the whole screen would count as a full-screen window (to the system
    // and to auto-hide): a thin strip at the bottom of the desk stays uncovered.
    readonly property int deskWidth: targetScreen.width
    readonly property int deskHeight: targetScreen.height - 4
    readonly property bool coversDesk: editMode || widgetsLoader.menuVisible || floatingShown || faceLoader.item === null
    // The part of the desk the window covers: the row and its notice with a small margin, the
    // edges on a grid so that the small size changes of a row whose texts change (and the
    // centring animation) seldom resize the window.
    readonly property int bandMargin: 4
    readonly property int bandGrid: 32
    function bandStart(edge) {
        return Math.floor((edge - bandMargin) / bandGrid) * bandGrid
    }
    function bandEnd(edge) {
        return Math.ceil((edge + bandMargin) / bandGrid) * bandGrid
    }
    readonly property int bandLeft: coversDesk ? 0 : Placement.clamp(bandStart(faceLoader.item.contentLeft), 0, deskWidth - 1)
    readonly property int bandWidth: coversDesk ? deskWidth
                                                : Placement.clamp(bandEnd(faceLoader.item.contentRight), bandLeft + 1, deskWidth) - bandLeft
    readonly property int bandTop: coversDesk ? 0 : Placement.clamp(bandStart(faceLoader.item.contentTop), 0, deskHeight - 1)
    readonly property int bandHeight: coversDesk ? deskHeight
                                                 : Placement.clamp(bandEnd(faceLoader.item.contentBottom), bandTop + 1, deskHeight) - bandTop

    screen: targetScreen
    x: targetScreen.virtualX + bandLeft
    y: targetScreen.virtualY + bandTop
    width: bandWidth
    height: bandHeight
    visible: true
    color: "transparent"
    title: qsTr("Velisto widgets")
    flags: Qt.FramelessWindowHint | Qt.Tool | Qt.NoDropShadowWindowHint
           | (preferences.widgets_layer === "top" ? Qt.WindowStaysOnTopHint
              : preferences.widgets_layer === "bottom" ? Qt.WindowStaysOnBottomHint : 0)

    onEditModeChanged: {
        if (editMode) {
            tapHidden = false
            tapFloating = false
            requestActivate()
        }
    }

    Connections {
        target: VLThemeManager
        function onThemeReadyToReload() {
            root.reloadTheme()
        }
    }
    Connections {
        target: AppCentral
        function onTogglePanel(position) {
            root.togglePanel(position)
        }
    }
    Connections {
        target: AppCentral.notification
        function onNotified(payload) {
            notices.push(payload)
        }
    }

    ScheduleStatus {
        id: scheduleStatus

        runtime: AppCentral.scheduleRuntime
        precision: root.preferences.countdown_precision
    }
    NotificationQueue {
        id: notices

        defaultDuration: root.config.notifications.default_duration
        Component.onCompleted: AppCentral.notification.notifyQmlReady()
    }
    Loader {
        id: skinLoader

        source: Qt.resolvedUrl("Velisto/theme/Skin.qml")
        onStatusChanged: root.reportFailure(skinLoader)
        onLoaded: {
            item.dark = Qt.binding(() => root.dark)
            item.scale = Qt.binding(() => Math.max(0.5, root.preferences.scale_factor))
            item.cornerRadius = Qt.binding(() => Math.max(0, root.preferences.widget_corner_radius))
            item.fontFamily = Qt.binding(() => root.preferences.font)
            item.fontWeight = Qt.binding(() => root.preferences.font_weight)
            item.lighting = Qt.binding(() => root.preferences.lighting_effect)
            root.loadThemedParts()
        }
    }

    Item {
        id: widgetsLoader

        objectName: "widgetsLoader"
        property bool menuVisible: (root.widgetsMenu !== null && root.widgetsMenu.visible) || root.panelShown
                                   || (root.settingsDialog !== null && root.settingsDialog.visible)
        property bool editMode: false

        signal geometryChanged
        signal contentGeometryChanged

        // The desk, placed so that the window shows its band.
        x: -root.bandLeft
        y: -root.bandTop
        width: root.deskWidth
        height: root.deskHeight
        focus: true
        onXChanged: geometryChanged()
        onYChanged: geometryChanged()
        onWidthChanged: geometryChanged()
        onHeightChanged: geometryChanged()
        onMenuVisibleChanged: contentGeometryChanged()
        onEditModeChanged: contentGeometryChanged()
        Keys.onEscapePressed: root.setEditMode(false)

        Loader {
            id: faceLoader

            anchors.fill: parent
            opacity: root.widgetOpacity
            onStatusChanged: root.reportFailure(faceLoader)

            Behavior on opacity {
                NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
            }
            onLoaded: {
                item.anchor = Qt.binding(() => root.preferences.widgets_anchor)
                item.offsetX = Qt.binding(() => root.preferences.widgets_offset_x)
                item.offsetY = Qt.binding(() => root.preferences.widgets_offset_y)
                item.editMode = Qt.binding(() => widgetsLoader.editMode)
                item.miniMode = Qt.binding(() => root.miniMode)
                item.rowShown = Qt.binding(() => root.rowShown)
                item.peekShown = Qt.binding(() => root.tapHidden && !root.configHidden)
                item.notice = Qt.binding(() => notices.current)
                item.noticeRemaining = Qt.binding(() => notices.remaining)
                widgetsLoader.contentGeometryChanged()
            }

            Connections {
                target: faceLoader.item
                ignoreUnknownSignals: true
                function onLayoutChanged() {
                    widgetsLoader.contentGeometryChanged()
                }
                function onTapped() {
                    root.tap()
                }
                function onMiniTapped() {
                    Configs.set("preferences.mini_mode", false)
                }
                function onPeekActivated() {
                    root.showWidgets()
                }
                function onMenuRequested(x, y) {
                    root.openMenu(x, y)
                }
                function onEditRequested() {
                    root.setEditMode(true)
                }
                function onEditFinished() {
                    root.setEditMode(false)
                }
                function onSettingsRequested(delegate) {
                    if (!root.settingsDialog)
                        root.settingsDialog = root.createPart("Velisto/Components/WidgetSettingsDialog.qml",
                                                              { objectName: "widgetSettingsDialog" })
                    root.settingsDialog.openFor(delegate)
                }
                function onNoticeCloseRequested() {
                    notices.close()
                }
            }
        }

        // While the panel is open the whole window takes input: a click beside it closes it.
        MouseArea {
            anchors.fill: parent
            visible: root.panelShown
            acceptedButtons: Qt.AllButtons
            onPressed: root.trayPanel.visible = false
        }
    }

    // The floating widget, at its remembered place (or beside the row until it is first moved).
    Item {
        id: floatingWidgetContainer

        objectName: "floatingWidgetContainer"
        readonly property point defaultPosition: Qt.point(root.deskWidth - width - 48, root.deskHeight / 3)
        readonly property bool dragging: floatingDrag.active

        signal geometryChanged

        visible: root.floatingShown && floatingLoader.item !== null
        transformOrigin: Item.TopLeft
        width: floatingLoader.item ? floatingLoader.item.implicitWidth : 0
        height: floatingLoader.item ? floatingLoader.item.implicitHeight : 0
        opacity: root.widgetOpacity
        activeFocusOnTab: visible
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Show widgets")
        Keys.onSpacePressed: root.showWidgets()
        Keys.onReturnPressed: root.showWidgets()

        Binding on x {
            when: !floatingWidgetContainer.dragging
            value: Placement.clamp(root.preferences.floating_widget_x ?? floatingWidgetContainer.defaultPosition.x,
                                   0, root.deskWidth - floatingWidgetContainer.width)
            restoreMode: Binding.RestoreNone
        }
        Binding on y {
            when: !floatingWidgetContainer.dragging
            value: Placement.clamp(root.preferences.floating_widget_y ?? floatingWidgetContainer.defaultPosition.y,
                                   0, root.deskHeight - floatingWidgetContainer.height)
            restoreMode: Binding.RestoreNone
        }
        onXChanged: geometryChanged()
        onYChanged: geometryChanged()
        onWidthChanged: geometryChanged()
        onHeightChanged: geometryChanged()
        onScaleChanged: geometryChanged()
        onVisibleChanged: {
            geometryChanged()
            widgetsLoader.contentGeometryChanged()
        }

        Loader {
            id: floatingLoader

            active: root.floatingShown
            onStatusChanged: root.reportFailure(floatingLoader)
            onLoaded: {
                item.status = Qt.binding(() => scheduleStatus.state)
                item.title = Qt.binding(() => scheduleStatus.title)
                item.countdown = Qt.binding(() => scheduleStatus.countdown)
                item.progress = Qt.binding(() => scheduleStatus.progress)
            }
        }
        DragHandler {
            id: floatingDrag

            target: floatingWidgetContainer
            xAxis.minimum: 0
            xAxis.maximum: root.deskWidth - floatingWidgetContainer.width
            yAxis.minimum: 0
            yAxis.maximum: root.deskHeight - floatingWidgetContainer.height
            onActiveChanged: {
                if (!active) {
                    Configs.set("preferences.floating_widget_x", Math.round(floatingWidgetContainer.x))
                    Configs.set("preferences.floating_widget_y", Math.round(floatingWidgetContainer.y))
                }
            }
        }
        TapHandler {
            onTapped: root.showWidgets()
        }
    }
}
