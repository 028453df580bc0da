pragma ComponentBehavior: Bound

import QtQuick

// Material You 3: tonal purple surfaces, stadium shapes without outlines, a soft tinted
// elevation, regular-weight display figures and medium labels.
QtObject {
    property bool dark: false
    property real scale: 1
    property real cornerRadius: 22
    property string fontFamily: Qt.application.font.family
    property int fontWeight: Font.DemiBold
    // preferences.lighting_effect
    property bool lighting: true

    readonly property string name: "material"

    function px(value: real): int {
        return Math.round(value * scale)
    }

    function statusColor(status: string): color {
        switch (status) {
        case "class": return accent
        case "break": return dark ? "#9ad5a4" : "#386a20"
        case "activity": return dark ? "#ffb59a" : "#8f4c38"
        case "preparation": return dark ? "#ecc248" : "#745b00"
        default: return foregroundSecondary
        }
    }

    readonly property color surface: dark ? "#f02b2930" : "#f7f3edf7"
    readonly property color surfaceRaised: dark ? "#36343b" : "#ece6f0"
    readonly property color container: dark ? "#4f378b" : "#eaddff"
    readonly property color textOnContainer: dark ? "#eaddff" : "#21005d"
    readonly property color stroke: "transparent"
    readonly property color foreground: dark ? "#e6e0e9" : "#1d1b20"
    readonly property color foregroundSecondary: dark ? "#cac4d0" : "#49454f"
    readonly property color accent: dark ? "#d0bcff" : "#6750a4"
    readonly property color textOnAccent: dark ? "#381e72" : "#ffffff"
    readonly property color accentSoft: container
    readonly property color track: dark ? "#49454f" : "#e7e0ec"
    readonly property color shadow: dark ? "#000000" : "#6750a4"
    readonly property real shadowStrength: dark ? 0.30 : 0.10
    readonly property color critical: dark ? "#f2b8b5" : "#b3261e"
    readonly property color caution: dark ? "#ecc248" : "#745b00"

    readonly property int widgetHeight: px(60)
    readonly property int miniHeight: px(36)
    readonly property int spacing: px(8)
    readonly property int paddingX: px(22)
    readonly property int margin: px(6)
    // Stadium shapes: as round as the widget is tall, whatever the preference says.
    readonly property real radius: px(Math.max(cornerRadius, 30))
    readonly property int strokeWidth: 0
    readonly property int progressThickness: px(4)

    readonly property int displaySize: px(28)
    readonly property int displayWeight: Font.Normal
    readonly property int titleSize: px(16)
    readonly property int titleWeight: Math.max(Font.Normal, fontWeight - 100)
    readonly property int bodySize: px(14)
    readonly property int captionSize: px(11)
    readonly property int captionWeight: Font.Medium
    readonly property real captionLetterSpacing: 0.5
    readonly property int captionCapitalization: Font.MixedCase

    readonly property int duration: 300
    readonly property int easing: Easing.OutBack
}
