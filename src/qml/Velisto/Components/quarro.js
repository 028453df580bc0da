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

// Where a market plugin stands for the plugin manager `manager`:
//   "downloading" / "paused"  its transfer is running or paused
//   "pending"                 downloaded (or another change queued), waiting for a restart
//   "update"                  installed, and the market has a newer release
//   "installed"               installed and current
//   "available"               can be installed
// ("update" and "available" wait while another transfer runs: manager.quarroInstallActive.)
function installState(manager, pluginId) {
    if (!manager || !pluginId)
        return "available"
    const status = manager.installStatus
    const ownTransfer = manager.installPluginId === pluginId
    if (ownTransfer && status === "Downloading")
        return "downloading"
    if (ownTransfer && status === "Paused")
        return "paused"
    const pending = manager.pendingPluginOperations || []
    if (pending.some(operation => operation && operation.plugin_id === pluginId))
        return "pending"
    const installed = (manager.plugins || []).some(meta => meta && meta.id === pluginId)
    const update = (manager.pluginUpdateStates || {})[pluginId]
    if (installed && update && update.update_available)
        return "update"
    if (installed)
        return "installed"
    return "available"
}

// The installed metadata of a plugin, or null.
function installedMeta(manager, pluginId) {
    if (!manager)
        return null
    return (manager.plugins || []).find(meta => meta && meta.id === pluginId) || null
}

// Records whose name, id, author or description contain every word of `text` (any case).
function filterPlugins(records, text) {
    const words = String(text || "").toLowerCase().split(/\s+/).filter(word => word.length > 0)
    if (words.length === 0)
        return records || []
    return (records || []).filter(record => {
        if (!record || typeof record !== "object")
            return false
        const haystack = [record.name, record.id, authorOf(record), record.description]
            .map(value => String(value || "").toLowerCase()).join("\n")
        return words.every(word => haystack.includes(word))
    })
}
