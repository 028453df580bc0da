pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// Body text in the theme's font and colour; the base of the title and caption styles.
T.Label {
    id: label

    property bool strong: false
    property bool secondary: false

    color: !enabled ? Theme.textDisabled : secondary ? Theme.textSecondary : Theme.textPrimary
    linkColor: Theme.textAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.weight: strong ? Theme.weightStrong : Theme.weightRegular
    wrapMode: Text.WordWrap
    verticalAlignment: Text.AlignVCenter
}
