.pragma library

// Where the widget row sits in the window: `anchor` is a LayoutAnchor ("top_left" ...
// "bottom_right"), the offsets move it away from that edge (and, for the centred anchors,
// sideways). Returns whole pixels.
function place(anchor, areaWidth, areaHeight, width, height, offsetX, offsetY) {
    const parts = String(anchor).split("_")
    const vertical = parts[0] === "bottom" ? "bottom" : "top"
    const horizontal = parts.length > 1 ? parts[1] : "center"
    let x
    if (horizontal === "left")
        x = offsetX
    else if (horizontal === "right")
        x = areaWidth - width - offsetX
    else
        x = (areaWidth - width) / 2 + offsetX
    const y = vertical === "bottom" ? areaHeight - height - offsetY : offsetY
    return { x: Math.round(x), y: Math.round(y), bottom: vertical === "bottom" }
}

// `value` kept within [low, high]; `low` wins when the range is empty.
function clamp(value, low, high) {
    return Math.max(low, Math.min(value, high))
}
