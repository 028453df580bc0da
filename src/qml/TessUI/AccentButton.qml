pragma ComponentBehavior: Bound

import QtQuick

// The one emphasised action of a view (Save, Continue, Install): filled with the accent colour.
ButtonBase {
    fillColor: Theme.accent
    fillHoverColor: Theme.accentHover
    fillPressedColor: Theme.accentPressed
    fillDisabledColor: Theme.accentDisabled
    strokeColor: "transparent"
    strokeBottomColor: Theme.accentStrokeBottom
    textColor: Theme.textOnAccent
    textPressedColor: Theme.textOnAccent
    textDisabledColor: Theme.textOnAccentDisabled
}
