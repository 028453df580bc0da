import QtQuick

// A widget card drawn once as a nine-patch image by the widgets window's frame image provider:
// soft shadow, rounded surface, outline and inner highlight. A transparent colour leaves its part
// out. Fill the frame's whole rectangle, the shadow's margin included; the card lies `margin`
// inside it. A scene of rounded Rectangles would be re-rendered as thousands of anti-aliased
// triangles on every tick of the clock; this is nine textured quads.
BorderImage {
    property real radius: 0
    property int margin: 0
    // The shadow's softness and its drop, at most the margin.
    property real blur: margin / 2
    property real offset: 0
    property color shadow: "transparent"
    property color surface: "transparent"
    property color stroke: "transparent"
    property real strokeWidth: 0
    property color highlight: "transparent"

    readonly property int edge: margin + Math.ceil(Math.max(0, radius))

    function hex(value: color): string {
        return value.a > 0 ? value.toString().slice(1) : ""
    }

    // A hidden card (material's lifted copy until it fades in) asks for no image.
    source: !visible ? "" : "image://velisto-frame/card?radius=" + radius + "&margin=" + margin + "&blur=" + blur
            + "&offset=" + offset + "&shadow=" + hex(shadow) + "&surface=" + hex(surface)
            + "&stroke=" + hex(stroke) + "&stroke_width=" + strokeWidth + "&highlight=" + hex(highlight)
            + "&dpr=" + Screen.devicePixelRatio
    // A stadium's ends meet in the middle: the borders never exceed half the size.
    border.left: Math.min(edge, Math.floor(width / 2))
    border.right: Math.min(edge, Math.ceil(width / 2))
    border.top: Math.min(edge, Math.floor(height / 2))
    border.bottom: Math.min(edge, Math.ceil(height / 2))
}
