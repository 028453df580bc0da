import QtQuick
import TessUI
import Velisto.theme

// One widget of the row: its type's QML inside the theme's frame. Outside edit mode a tap runs
// the tapped action and a right click opens the menu; in edit mode the widget can be dragged to
// another place, removed, or opened in its settings page.
//
// The widget's root declares `property QtObject skin` (the theme's tokens, there from the start)
// and may declare any of `settings`, `backendObj`, `instanceId`, `typeId` and `editMode`, which
// are bound right after it is created.
//
// Not a bound file: the Loaders below build inline components, which Qt 6.4 refuses for bound ones.
Item {
    id: delegate

    required property int index
    required property string instanceId
    required property string typeId
    required property string name
    required property string qmlPath
    required property var backendObj
    required property var settings
    required property string settingsQml

    property QtObject skin
    property bool editMode: false
    property bool first: false
    property bool last: false
    property real layoutX: 0
    property real layoutY: 0
    readonly property bool dragging: dragArea.drag.active
    readonly property bool failed: content.status === Loader.Error
    // Edit mode has been on: the badges exist from then on, not at every start.
    property bool badgesUsed: editMode

    signal tapped
    signal menuRequested(real x, real y)
    signal moveRequested(int from, int to)
    signal settingsRequested(int index)
    signal dropped(int from, real centerX)

    // The widget gets its skin at creation; the rest is bound once it exists.
    function load() {
        if (qmlPath.length > 0)
            content.setSource(qmlPath, { skin: skin })
    }

    onEditModeChanged: {
        if (editMode)
            badgesUsed = true
    }

    // Whole pixels: the window's mask truncates, and must not cut into a widget's edge.
    width: Math.ceil(frame.implicitWidth)
    height: Math.ceil(frame.implicitHeight)
    z: dragging ? 10 : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: editMode ? qsTr("Drag it or press Ctrl and an arrow key to move it; Delete removes it") : ""

    Binding on x {
        when: !delegate.dragging
        value: delegate.layoutX
        restoreMode: Binding.RestoreNone
    }
    Binding on y {
        when: !delegate.dragging
        value: delegate.layoutY
        restoreMode: Binding.RestoreNone
    }
    Behavior on opacity {
        NumberAnimation { duration: delegate.skin ? delegate.skin.duration : 0 }
    }
    Behavior on x {
        enabled: !delegate.dragging
        NumberAnimation { duration: delegate.skin ? delegate.skin.duration : 0; easing.type: Easing.OutCubic }
    }

    Keys.onPressed: event => {
        if (delegate.editMode) {
            if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
                WidgetsModel.removeInstance(delegate.instanceId)
                event.accepted = true
            } else if ((event.modifiers & Qt.ControlModifier) && event.key === Qt.Key_Left) {
                delegate.moveRequested(delegate.index, delegate.index - 1)
                event.accepted = true
            } else if ((event.modifiers & Qt.ControlModifier) && event.key === Qt.Key_Right) {
                delegate.moveRequested(delegate.index, delegate.index + 1)
                event.accepted = true
            } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && delegate.settingsQml.length > 0) {
                delegate.settingsRequested(delegate.index)
                event.accepted = true
            }
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            delegate.tapped()
            event.accepted = true
        } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            delegate.menuRequested(delegate.width / 2, delegate.height / 2)
            event.accepted = true
        }
    }

    WidgetFrame {
        id: frame

        anchors.fill: parent
        skin: delegate.skin
        first: delegate.first
        last: delegate.last
        raised: delegate.dragging || (delegate.editMode && delegate.activeFocus)
        contentImplicitWidth: content.item ? content.item.implicitWidth : fallback.implicitWidth

        Loader {
            id: content

            anchors.fill: parent
            Component.onCompleted: delegate.load()
            onLoaded: {
                const values = {
                    settings: () => delegate.settings,
                    backendObj: () => delegate.backendObj,
                    instanceId: () => delegate.instanceId,
                    typeId: () => delegate.typeId,
                    editMode: () => delegate.editMode
                }
                for (const key in values) {
                    if (key in item)
                        item[key] = Qt.binding(values[key])
                }
            }
        }
        // Stands in for a widget whose QML is missing or failed; built only then.
        Loader {
            id: fallback

            anchors.centerIn: parent
            active: delegate.failed || delegate.qmlPath.length === 0
            sourceComponent: Row {
                spacing: delegate.skin.px(8)

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "ic_fluent_puzzle_piece_20_regular"
                    size: delegate.skin.px(18)
                    color: delegate.skin.foregroundSecondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: delegate.name.length > 0 ? delegate.name : delegate.typeId
                    color: delegate.skin.foregroundSecondary
                    font.family: delegate.skin.fontFamily
                    font.pixelSize: delegate.skin.bodySize
                }
            }
        }
    }
    FocusRing {
        anchors.margins: delegate.skin.margin - Theme.focusWidth - Theme.strokeWidth
        baseRadius: Math.min(delegate.skin.radius, (delegate.height - 2 * delegate.skin.margin) / 2)
        shown: delegate.activeFocus && !delegate.editMode
    }
    MouseArea {
        id: dragArea

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: delegate.editMode ? (drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor) : Qt.PointingHandCursor
        drag.target: delegate.editMode ? delegate : null
        drag.axis: Drag.XAxis
        drag.threshold: 4
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton && !delegate.editMode)
                delegate.menuRequested(mouse.x, mouse.y)
            else if (mouse.button === Qt.LeftButton && !delegate.editMode)
                delegate.tapped()
            else if (mouse.button === Qt.LeftButton)
                delegate.forceActiveFocus()
        }
        onReleased: {
            if (drag.active)
                delegate.dropped(delegate.index, delegate.x + delegate.width / 2)
        }
    }
    // Edit-mode badges: settings (when the type has a page) and remove. Built when edit mode is
    // first entered, then kept.
    Loader {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: delegate.skin.margin / 2 - delegate.skin.px(6)
        anchors.rightMargin: delegate.skin.margin / 2 - delegate.skin.px(6)
        active: delegate.badgesUsed
        visible: delegate.editMode && !delegate.dragging
        opacity: visible ? 1 : 0
        sourceComponent: Row {
            spacing: delegate.skin.px(4)

            EditBadge {
                objectName: "settingsBadge"
                visible: delegate.settingsQml.length > 0
                iconName: "ic_fluent_settings_20_regular"
                skin: delegate.skin
                Accessible.name: qsTr("Settings of %1").arg(delegate.name)
                onClicked: delegate.settingsRequested(delegate.index)
            }
            EditBadge {
                objectName: "removeBadge"
                iconName: "ic_fluent_dismiss_20_regular"
                danger: true
                skin: delegate.skin
                Accessible.name: qsTr("Remove %1").arg(delegate.name)
                onClicked: WidgetsModel.removeInstance(delegate.instanceId)
            }
        }
    }
}
