import QtQuick
import Velisto.theme
import "placement.js" as Placement

// The themed part of the widgets window: the row of widgets (`widgetsFlow`, whose visual children
// are exactly what the window lets through to the desktop), the mini bar, the tab left by a tap,
// the in-app notification over the widgets and, in edit mode, the catalogue. Re-created when the
// theme changes; everything it shows comes from the window's state.
//
// Not a bound file: the Loaders below build inline components, which Qt 6.4 refuses for bound ones.
Item {
    id: face

    required property QtObject skin
    // The ScheduleStatus of the window (typed loosely: it outlives reloads of this file).
    required property QtObject status
    property string anchor: "top_center"
    property int offsetX: 0
    property int offsetY: 24
    property bool editMode: false
    property bool miniMode: false
    // The row is not hidden (neither by configuration nor by a tap nor by the floating widget).
    property bool rowShown: true
    // A tap hid the row: show the tab that brings it back.
    property bool peekShown: false
    // The in-app notice being shown (the notification payload), or null.
    property var notice: null
    property real noticeRemaining: 1
    readonly property alias flow: widgetsFlow
    readonly property alias repeater: widgets
    readonly property bool atBottom: placement.bottom
    readonly property var placement: Placement.place(anchor, width, height, widgetsFlow.width,
                                                     widgetsFlow.height, offsetX, offsetY)
    // The widget catalogue of edit mode, once edit mode has been entered.
    property Item catalogue: null
    readonly property bool fullRow: rowShown && (!miniMode || editMode)
    // How far the row and its notice reach (the window covers at least that much).
    readonly property real contentLeft: widgetsFlow.x + (noticeCard.visible ? Math.min(0, noticeCard.x) : 0)
    readonly property real contentRight: widgetsFlow.x + Math.max(widgetsFlow.width,
                                                                  noticeCard.visible ? noticeCard.x + noticeCard.width : 0)
    readonly property real contentTop: widgetsFlow.y + (noticeCard.visible ? Math.min(0, noticeCard.y) : 0)
    readonly property real contentBottom: widgetsFlow.y + Math.max(widgetsFlow.height,
                                                                   noticeCard.visible ? noticeCard.y + noticeCard.height : 0)

    signal tapped
    signal miniTapped
    signal peekActivated
    signal menuRequested(real x, real y)
    signal editRequested
    signal editFinished
    signal settingsRequested(Item delegate)
    signal noticeCloseRequested
    // Something in the row moved, appeared or changed size.
    signal layoutChanged

    // Lays the widgets out left to right in model order, on further rows when the next one would
    // pass the window's edge (a large scale); the dragged one keeps its place until it is dropped.
    function relayout() {
        const limit = Math.max(0, width - 2 * skin.margin)
        const rowHeight = skin.widgetHeight + 2 * skin.margin
        let cursor = 0
        let row = 0
        let widest = 0
        const positions = []
        for (let i = 0; i < widgets.count; ++i) {
            const item = widgets.itemAt(i)
            if (item && cursor > 0 && cursor + item.width > limit) {
                ++row
                cursor = 0
            }
            positions.push({ x: cursor, y: row * (rowHeight + skin.spacing) })
            if (item) {
                widest = Math.max(widest, cursor + item.width)
                cursor += item.width + skin.spacing
            }
        }
        widgetsFlow.positions = positions
        widgetsFlow.rowWidth = widest
        widgetsFlow.rows = row + 1
        face.layoutChanged()
    }

    // Moves the dropped widget among those of its own row, by where its centre is.
    function dropAt(from, centerX) {
        const rowY = widgets.itemAt(from).layoutY
        let target = -1
        for (let i = 0; i < widgets.count; ++i) {
            const item = widgets.itemAt(i)
            if (!item || item.layoutY !== rowY)
                continue
            if (target < 0)
                target = i
            if (i !== from && centerX > item.layoutX + item.width / 2)
                target = i < from ? i + 1 : i
        }
        if (target !== from)
            WidgetsModel.moveInstance(from, target)
        else
            relayout()
    }

    // Built when edit mode first starts (its types are compiled only then), then kept.
    function createCatalogue() {
        const component = Qt.createComponent(Qt.resolvedUrl("WidgetCatalogue.qml"))
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return
        }
        const made = component.createObject(face, { objectName: "widgetCatalogue" })
        made.visible = Qt.binding(() => face.editMode)
        made.width = Qt.binding(() => made.implicitWidth)
        made.x = Qt.binding(() => Placement.clamp(widgetsFlow.x + (widgetsFlow.width - made.width) / 2, 8,
                                                  face.width - made.width - 8))
        made.y = Qt.binding(() => face.atBottom ? widgetsFlow.y - made.height - 16
                                                : widgetsFlow.y + widgetsFlow.height + 16)
        made.done.connect(face.editFinished)
        catalogue = made
    }

    onEditModeChanged: {
        if (editMode && !catalogue)
            createCatalogue()
    }
    Component.onCompleted: {
        if (editMode)
            createCatalogue()
    }
    onWidthChanged: {
        layoutChanged()
        Qt.callLater(relayout)
    }
    onHeightChanged: layoutChanged()
    onFullRowChanged: layoutChanged()
    onPeekShownChanged: layoutChanged()
    onNoticeChanged: layoutChanged()

    // Edit mode lays a veil over the desktop; a click on it ends editing.
    Rectangle {
        anchors.fill: parent
        visible: face.editMode
        color: face.skin.dark ? "#59000000" : "#38000000"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: face.editFinished()
        }
    }

    Item {
        id: widgetsFlow

        objectName: "widgetsFlow"
        property var positions: []
        property real rowWidth: 0
        property int rows: 1
        readonly property Item shownPart: face.fullRow ? (widgets.count > 0 ? null : emptyHint)
                                                       : face.rowShown ? miniBar : face.peekShown ? peek : null

        x: face.placement.x
        y: face.placement.y
        width: face.fullRow && widgets.count > 0 ? rowWidth : shownPart ? shownPart.width : 0
        height: face.fullRow && widgets.count > 0
                ? rows * (face.skin.widgetHeight + 2 * face.skin.margin) + (rows - 1) * face.skin.spacing
                : shownPart ? shownPart.height : 0

        Behavior on x {
            enabled: !face.editMode
            NumberAnimation { duration: face.skin.duration; easing.type: face.skin.easing }
        }
        onXChanged: face.layoutChanged()
        onYChanged: face.layoutChanged()

        Repeater {
            id: widgets

            model: WidgetsModel
            onItemAdded: Qt.callLater(face.relayout)
            onItemRemoved: Qt.callLater(face.relayout)

            WidgetDelegate {
                id: widget

                skin: face.skin
                editMode: face.editMode
                first: index === 0
                last: index === widgets.count - 1
                layoutX: widgetsFlow.positions[index]?.x ?? 0
                layoutY: widgetsFlow.positions[index]?.y ?? 0
                visible: face.fullRow
                // Under a notice the widgets step back; they stay in place for the window's mask.
                opacity: face.notice !== null ? 0 : 1
                onWidthChanged: Qt.callLater(face.relayout)
                onIndexChanged: Qt.callLater(face.relayout)
                onXChanged: face.layoutChanged()
                onVisibleChanged: face.layoutChanged()
                onTapped: face.tapped()
                onMenuRequested: (x, y) => {
                    const point = widget.mapToItem(face, x, y)
                    face.menuRequested(point.x, point.y)
                }
                onMoveRequested: (from, to) => {
                    if (to >= 0 && to < widgets.count)
                        WidgetsModel.moveInstance(from, to)
                }
                onDropped: (from, centerX) => face.dropAt(from, centerX)
                onSettingsRequested: face.settingsRequested(widget)
            }
        }
        // The parts below exist only while they are shown: most sessions show none of them, and
        // hidden ones would still follow the status at every tick. Each loader takes its part's
        // size, so the window's mask sees the loader as it would the part.
        Loader {
            id: emptyHint

            active: face.fullRow && widgets.count === 0
            visible: active
            sourceComponent: EmptyHint {
                width: Math.ceil(implicitWidth)
                height: Math.ceil(implicitHeight)
                objectName: "emptyHint"
                skin: face.skin
                onActivated: face.editRequested()
            }
        }
        Loader {
            id: miniBar

            active: face.rowShown && !face.fullRow
            visible: active
            sourceComponent: MiniBar {
                width: Math.ceil(implicitWidth)
                height: Math.ceil(implicitHeight)
                objectName: "miniBar"
                skin: face.skin
                status: face.status.state
                title: face.status.title
                countdown: face.status.countdown
                progress: face.status.progress
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("%1, %2").arg(title).arg(countdown)
                Keys.onSpacePressed: face.miniTapped()
                Keys.onReturnPressed: face.miniTapped()

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: Qt.PointingHandCursor
                    onClicked: mouse => {
                        if (mouse.button === Qt.RightButton) {
                            const point = mapToItem(face, mouse.x, mouse.y)
                            face.menuRequested(point.x, point.y)
                        } else {
                            face.miniTapped()
                        }
                    }
                }
            }
        }
        Loader {
            id: peek

            active: !face.rowShown && face.peekShown
            visible: active
            sourceComponent: PeekHandle {
                width: Math.ceil(implicitWidth)
                height: Math.ceil(implicitHeight)
                objectName: "peekHandle"
                skin: face.skin
                hovered: peekArea.containsMouse || activeFocus
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Show widgets")
                Keys.onSpacePressed: face.peekActivated()
                Keys.onReturnPressed: face.peekActivated()

                MouseArea {
                    id: peekArea

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: face.peekActivated()
                }
            }
        }
        // Over the widgets, as wide as its text needs, kept inside the window.
        Loader {
            id: noticeCard

            z: 20
            active: face.notice !== null
            visible: active
            x: Math.round(Placement.clamp((widgetsFlow.width - width) / 2, -widgetsFlow.x, face.width - widgetsFlow.x - width))
            y: face.atBottom ? widgetsFlow.height - height : 0
            onWidthChanged: face.layoutChanged()
            onHeightChanged: face.layoutChanged()
            sourceComponent: NotificationCard {
                objectName: "notificationCard"
                skin: face.skin
                minimumWidth: widgetsFlow.width
                width: Math.ceil(implicitWidth)
                height: Math.ceil(implicitHeight)
                title: face.notice ? face.notice.title : ""
                message: face.notice && face.notice.message ? face.notice.message : ""
                level: face.notice ? face.notice.level : 0
                iconName: face.notice && face.notice.icon && !String(face.notice.icon).startsWith("file:") ? face.notice.icon : ""
                iconSource: face.notice && face.notice.icon && String(face.notice.icon).startsWith("file:") ? face.notice.icon : ""
                closable: face.notice ? face.notice.closable !== false : true
                remaining: face.noticeRemaining
                Accessible.role: Accessible.AlertMessage
                Accessible.name: title
                Accessible.description: message
                onCloseRequested: face.noticeCloseRequested()
            }
        }
    }
}
