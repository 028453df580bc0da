pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import TessUI
import "Velisto/Components"
import "Velisto/Components/placement.js" as Placement

// The widgets window: a frameless, transparent window over the chosen display that carries the
// desktop widgets. The backend lets input through only where `widgetsFlow`'s children and the
// floating widget are, unless `widgetsLoader.menuVisible` or `editMode` is set; so every menu,
// dialog and panel of this window sets `menuVisible` while it is open. Everything follows the
// configuration live, and changes made here go back into it.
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
    property Item trayPanel: null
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

    function togglePanel(position) {
        if (!trayPanel)
            trayPanel = trayPanelComponent.createObject(widgetsLoader)
        if (trayPanel.visible) {
            trayPanel.visible = false
            return
        }
        const localX = position.x - root.x
        const localY = position.y - root.y
        const margin = 8
        trayPanel.x = Placement.clamp(localX > root.width / 2 ? localX - trayPanel.width : localX,
                                      margin, root.width - trayPanel.width - margin)
        trayPanel.y = Placement.clamp(localY > root.height / 2 ? localY - trayPanel.height : localY,
                                      margin, root.height - trayPanel.height - margin)
        trayPanel.visible = true
        root.requestActivate()
        trayPanel.forceActiveFocus()
    }

    // The themed parts are created once the theme's skin exists, and get it from the start.
    function loadThemedParts() {
        const skin = skinLoader.item
        faceLoader.setSource(Qt.resolvedUrl("Velisto/Components/WidgetsFace.qml"), { skin: skin, status: scheduleStatus })
        floatingLoader.setSource(Qt.resolvedUrl("Velisto/theme/FloatingBubble.qml"), { skin: skin })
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

    screen: targetScreen
    // A window that covers the whole screen would count as a full-screen window (to the system
    // and to auto-hide): a thin strip at the bottom stays uncovered.
    x: targetScreen.virtualX
    y: targetScreen.virtualY
    width: targetScreen.width
    height: targetScreen.height - 4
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

        anchors.fill: parent
        focus: true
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

        // The panel, built when first opened (typed by the window's ScheduleStatus, so declared here).
        Component {
            id: trayPanelComponent

            TrayPanel {
                objectName: "trayPanel"
                visible: false
                status: scheduleStatus
                widgetsHidden: !root.rowShown
                debugMode: root.config.app.debug_mode
                onCloseRequested: visible = false
                onEditWidgetsRequested: {
                    visible = false
                    root.setEditMode(true)
                }
                onHiddenToggled: {
                    if (root.rowShown)
                        Configs.set("interactions.hide.state", true)
                    else
                        root.showWidgets()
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
        readonly property point defaultPosition: Qt.point(root.width - width - 48, root.height / 3)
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
                                   0, root.width - floatingWidgetContainer.width)
            restoreMode: Binding.RestoreNone
        }
        Binding on y {
            when: !floatingWidgetContainer.dragging
            value: Placement.clamp(root.preferences.floating_widget_y ?? floatingWidgetContainer.defaultPosition.y,
                                   0, root.height - floatingWidgetContainer.height)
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
            xAxis.maximum: root.width - floatingWidgetContainer.width
            yAxis.minimum: 0
            yAxis.maximum: root.height - floatingWidgetContainer.height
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
