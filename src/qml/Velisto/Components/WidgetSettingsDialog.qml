pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// A widget's settings page in a dialog. The page may declare `settings` (it gets a copy of the
// widget's settings and changes it), `instanceId`, `typeId` and `backendObj`; Save hands the
// page's `settings` to the widget model.
Dialog {
    id: dialog

    property string instanceId
    property string typeId
    property var backendObj: null
    property var settings: ({})
    property url page

    function openFor(delegate) {
        instanceId = delegate.instanceId
        typeId = delegate.typeId
        backendObj = delegate.backendObj
        settings = Object.assign({}, delegate.settings)
        title = qsTr("%1 settings").arg(delegate.name)
        page = delegate.settingsQml
        open()
    }

    primaryText: qsTr("Save")
    width: Math.min(parent ? parent.width - 2 * Theme.spacingXXL : Theme.dialogMaxWidth, Theme.dialogMaxWidth)

    onAccepted: {
        if (pageLoader.item && "settings" in pageLoader.item)
            WidgetsModel.updateSettings(instanceId, pageLoader.item.settings)
    }
    onClosed: page = ""

    // One child, so the dialog takes the page's height.
    Column {
        width: parent.width
        spacing: Theme.spacingM

        Loader {
            id: pageLoader

            width: parent.width
            source: dialog.page
            onLoaded: {
                const values = {
                    settings: Object.assign({}, dialog.settings),
                    instanceId: dialog.instanceId,
                    typeId: dialog.typeId,
                    backendObj: dialog.backendObj
                }
                for (const key in values) {
                    if (key in item)
                        item[key] = values[key]
                }
            }
        }
        BodyLabel {
            width: parent.width
            visible: pageLoader.status === Loader.Error
            wrapMode: Text.Wrap
            text: qsTr("This settings page could not be loaded.")
        }
    }
}
