pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import TessUI.Native as Native

// Colours, type ramp, sizes, spacings, radii and motion of every TessUI window, in a light and a
// dark set that follow the shared theme manager (and with it the system, under Theme.Auto).
QtObject {
    id: theme

    enum Mode {
        Auto,
        Light,
        Dark
    }

    // Severity of an InfoBar or a status text.
    enum Severity {
        Informational,
        Success,
        Warning,
        Error
    }

    readonly property bool dark: Native.ThemeManager.dark
    readonly property int mode: Native.ThemeManager.theme

    // Chooses Theme.Auto, Theme.Light or Theme.Dark for every window of the program.
    function setTheme(mode: int) {
        Native.ThemeManager.theme = mode
    }

    // Accent (the default Windows blue)
    readonly property color accent: dark ? "#60cdff" : "#005fb8"
    readonly property color accentHover: dark ? "#5abce9" : "#196ebf"
    readonly property color accentPressed: dark ? "#52a9d2" : "#3380c6"
    readonly property color accentDisabled: dark ? "#28ffffff" : "#37000000"
    readonly property color accentStrokeBottom: dark ? "#24000000" : "#66000000"
    readonly property color accentSubtle: dark ? "#2460cdff" : "#1a005fb8"
    readonly property color textOnAccent: dark ? "#000000" : "#ffffff"
    readonly property color textOnAccentDisabled: dark ? "#87ffffff" : "#ffffff"

    // Text
    readonly property color textPrimary: dark ? "#ffffff" : "#e4000000"
    readonly property color textSecondary: dark ? "#c5ffffff" : "#9e000000"
    readonly property color textTertiary: dark ? "#87ffffff" : "#72000000"
    readonly property color textDisabled: dark ? "#5dffffff" : "#5c000000"
    readonly property color textAccent: dark ? "#99ebff" : "#003e92"

    // Surfaces
    readonly property color background: dark ? "#202020" : "#f3f3f3"
    readonly property color backgroundAlt: dark ? "#1c1c1c" : "#eeeeee"
    readonly property color layer: dark ? "#272727" : "#f9f9f9"
    readonly property color layerStroke: dark ? "#1a000000" : "#0f000000"
    readonly property color card: dark ? "#2b2b2b" : "#fbfbfb"
    readonly property color cardHover: dark ? "#323232" : "#f6f6f6"
    readonly property color cardStroke: dark ? "#1a000000" : "#14000000"
    readonly property color overlay: dark ? "#2c2c2c" : "#fcfcfc"
    readonly property color overlayStroke: dark ? "#66000000" : "#0f000000"
    readonly property color smoke: dark ? "#4d000000" : "#4d000000"
    readonly property color divider: dark ? "#15ffffff" : "#14000000"
    readonly property color shadow: dark ? "#52000000" : "#24000000"
    readonly property int shadowLayers: 4
    readonly property int shadowStep: 2
    readonly property real shadowOpacity: dark ? 0.22 : 0.06

    // Controls
    readonly property color controlFill: dark ? "#0fffffff" : "#b3ffffff"
    readonly property color controlFillHover: dark ? "#15ffffff" : "#80f9f9f9"
    readonly property color controlFillPressed: dark ? "#08ffffff" : "#4df9f9f9"
    readonly property color controlFillDisabled: dark ? "#0bffffff" : "#4df9f9f9"
    readonly property color controlFillInput: dark ? "#0fffffff" : "#b3ffffff"
    readonly property color controlFillInputFocus: dark ? "#1e1e1e" : "#ffffff"
    readonly property color controlSolid: dark ? "#454545" : "#ffffff"
    readonly property color controlStroke: dark ? "#12ffffff" : "#0f000000"
    readonly property color controlStrokeBottom: dark ? "#18ffffff" : "#29000000"
    readonly property color controlStrokeStrong: dark ? "#8bffffff" : "#72000000"
    readonly property color controlStrokeDisabled: dark ? "#28ffffff" : "#37000000"
    readonly property color controlTrack: dark ? "#8bffffff" : "#72000000"
    readonly property color controlTrackFill: dark ? "#28ffffff" : "#28000000"
    readonly property color subtleFill: "transparent"
    readonly property color subtleFillHover: dark ? "#0fffffff" : "#09000000"
    readonly property color subtleFillPressed: dark ? "#0affffff" : "#06000000"
    readonly property color focusStroke: dark ? "#ffffff" : "#e4000000"
    readonly property color selection: dark ? "#8060cdff" : "#66005fb8"

    // Status
    readonly property color success: dark ? "#6ccb5f" : "#0f7b0f"
    readonly property color caution: dark ? "#fce100" : "#9d5d00"
    readonly property color critical: dark ? "#ff99a4" : "#c42b1c"
    readonly property color attention: accent
    readonly property color successBackground: dark ? "#393d1b" : "#dff6dd"
    readonly property color cautionBackground: dark ? "#433519" : "#fff4ce"
    readonly property color criticalBackground: dark ? "#442726" : "#fde7e9"
    readonly property color attentionBackground: dark ? "#2d2d2d" : "#f6f6f6"
    readonly property color closeHover: "#c42b1c"
    readonly property color closePressed: "#c8403a"
    readonly property color closeForeground: "#ffffff"

    function severityColor(severity: int): color {
        switch (severity) {
        case Theme.Success: return success
        case Theme.Warning: return caution
        case Theme.Error: return critical
        default: return accent
        }
    }
    function severityBackground(severity: int): color {
        switch (severity) {
        case Theme.Success: return successBackground
        case Theme.Warning: return cautionBackground
        case Theme.Error: return criticalBackground
        default: return attentionBackground
        }
    }
    function severityIcon(severity: int): string {
        switch (severity) {
        case Theme.Success: return "ic_fluent_checkmark_circle_20_filled"
        case Theme.Warning: return "ic_fluent_warning_20_filled"
        case Theme.Error: return "ic_fluent_error_circle_20_filled"
        default: return "ic_fluent_info_20_filled"
        }
    }

    // Type ramp
    readonly property string fontFamily: Qt.platform.os === "windows" ? "Segoe UI Variable Text"
                                                                      : Qt.application.font.family
    readonly property string displayFontFamily: Qt.platform.os === "windows" ? "Segoe UI Variable Display"
                                                                             : fontFamily
    readonly property int captionSize: 12
    readonly property int bodySize: 14
    readonly property int bodyLargeSize: 18
    readonly property int subtitleSize: 20
    readonly property int titleSize: 28
    readonly property int titleLargeSize: 40
    readonly property int displaySize: 68
    readonly property int weightRegular: Font.Normal
    readonly property int weightStrong: Font.DemiBold

    // Sizes
    readonly property int controlHeight: 32
    readonly property int controlHeightSmall: 24
    readonly property int controlHeightLarge: 40
    readonly property int controlMinWidth: 96
    readonly property int inputMinWidth: 160
    readonly property int iconSize: 16
    readonly property int iconSizeLarge: 20
    readonly property int iconSizeHero: 32
    readonly property int titleBarHeight: 40
    readonly property int captionButtonWidth: 46
    readonly property int navigationWidth: 280
    readonly property int pageMaxWidth: 1000
    readonly property int navigationCompactWidth: 48
    readonly property int navigationItemHeight: 36
    readonly property int listItemHeight: 40
    readonly property int checkBoxSize: 20
    readonly property int switchWidth: 40
    readonly property int switchHeight: 20
    readonly property int switchKnob: 12
    readonly property int switchKnobHover: 14
    readonly property int sliderTrack: 4
    readonly property int sliderThumb: 20
    readonly property int sliderThumbInner: 12
    readonly property int sliderThumbInnerHover: 14
    readonly property int sliderThumbInnerPressed: 10
    readonly property int indicatorLength: 16
    readonly property int indicatorThickness: 3
    readonly property int focusWidth: 2
    readonly property int strokeWidth: 1
    readonly property int inputUnderline: 2
    readonly property int dialogMinWidth: 320
    readonly property int dialogMaxWidth: 548
    readonly property int popupMaxHeight: 360
    readonly property int shadowSize: 16
    readonly property int resizeBorder: 6
    readonly property int windowMinWidth: 480
    readonly property int windowMinHeight: 320

    // Spacing
    readonly property int spacingXS: 2
    readonly property int spacingS: 4
    readonly property int spacingM: 8
    readonly property int spacingL: 12
    readonly property int spacingXL: 16
    readonly property int spacingXXL: 24
    readonly property int spacingXXXL: 36
    readonly property int pagePadding: 36
    readonly property int cardPadding: 16
    readonly property int buttonPadding: 12

    // Corner radii
    readonly property int radiusSmall: 2
    readonly property int radius: 4
    readonly property int radiusLarge: 8
    readonly property int radiusRound: 999

    // Motion
    readonly property int durationFast: 83
    readonly property int durationNormal: 167
    readonly property int durationSlow: 250
    readonly property int easing: Easing.OutCubic
    readonly property int durationSpin: 1000
    readonly property int durationTooltip: 500
    readonly property int durationProgress: 1500
    readonly property real dialogEnterScale: 1.05
    readonly property int halfTurn: 180

    // Progress indicators: share of the circle the spinning arc covers, ring stroke relative to
    // its size, and the length of the running segment relative to the bar.
    readonly property real progressArc: 0.375
    readonly property real progressStroke: 0.1
    readonly property real progressSegment: 0.33

    // Opacity of a disabled control's content
    readonly property real disabledOpacity: 0.4
}
