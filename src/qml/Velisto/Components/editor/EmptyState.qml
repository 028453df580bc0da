pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// What an empty list or pane says instead of showing nothing.
ColumnLayout {
    id: state

    property string text
    property string iconName: "ic_fluent_calendar_ltr_20_regular"

    spacing: Theme.spacingM

    Item {
        Layout.fillHeight: true
    }
    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: state.iconName
        size: Theme.iconSizeHero
        color: Theme.textTertiary
    }
    CaptionLabel {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 260
        horizontalAlignment: Text.AlignHCenter
        text: state.text
    }
    Item {
        Layout.fillHeight: true
    }
}
