pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// A centred note for a page without content: loading, nothing found, nothing yet.
ColumnLayout {
    id: hint

    property string iconName: "ic_fluent_puzzle_piece_20_regular"
    property string title
    property string detail
    property bool busy: false

    spacing: Theme.spacingM

    ProgressRing {
        Layout.alignment: Qt.AlignHCenter
        visible: hint.busy
        running: visible
    }
    Icon {
        Layout.alignment: Qt.AlignHCenter
        visible: !hint.busy
        name: hint.iconName
        size: Theme.iconSizeHero
        color: Theme.textTertiary
    }
    BodyStrongLabel {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: hint.title
    }
    CaptionLabel {
        Layout.fillWidth: true
        visible: text.length > 0
        horizontalAlignment: Text.AlignHCenter
        secondary: true
        text: hint.detail
    }
}
