.pragma library

// Helpers shared by the market window and the first-run recommendations.

// A plugin record's icon as a URL: absolute URLs stay, paths are taken relative to the market.
function iconUrl(icon, baseUrl) {
    const text = icon === undefined || icon === null ? "" : String(icon)
    if (text.length === 0)
        return ""
    if (/^[a-z][a-z0-9+.-]*:/i.test(text))
        return text
    return baseUrl + (text.startsWith("/") ? "" : "/") + text
}

// The author shown for a market record: the first of author, owner_name and owner_id.
function authorOf(record) {
    if (!record)
        return ""
    for (const key of ["author", "owner_name", "owner_id"]) {
        const value = record[key]
        if (value !== undefined && value !== null && String(value).length > 0)
            return String(value)
    }
    return ""
}

// 1536 -> "1.5 KB"; whole bytes below 1 KB.
function formatBytes(bytes) {
    const value = Math.max(0, Number(bytes) || 0)
    const units = ["B", "KB", "MB", "GB"]
    let scaled = value
    let unit = 0
    while (scaled >= 1024 && unit < units.length - 1) {
        scaled /= 1024
        unit += 1
    }
    return (unit === 0 ? String(Math.round(scaled)) : scaled.toFixed(scaled >= 100 ? 0 : 1)) + " " + units[unit]
}

function formatSpeed(bytesPerSecond) {
    return formatBytes(bytesPerSecond) + "/s"
}

// "1.2 MB / 3.4 MB", or only the downloaded size while the total is not known.
function formatProgress(downloaded, total) {
    return Number(total) > 0 ? formatBytes(downloaded) + " / " + formatBytes(total) : formatBytes(downloaded)
}
