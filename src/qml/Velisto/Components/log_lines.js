// Shared by the views of the in-app log (the settings window's Logs page and the debugger).

// The colour of a level name.
function levelColor(level) {
    switch (level) {
    case "ERROR": return Theme.critical
    case "WARNING": return Theme.caution
    case "SUCCESS": return Theme.success
    case "DEBUG": return Theme.textTertiary
    default: return Theme.accent
    }
}

// The lines a log model shows now, one "time level message" a line.
function shownText(model) {
    const timeRole = 257, levelRole = 258, messageRole = 259 // Qt.UserRole + 1, + 2, + 3
    const lines = []
    for (let row = 0; row < model.rowCount(); ++row) {
        const index = model.index(row, 0)
        lines.push([model.data(index, timeRole), model.data(index, levelRole), model.data(index, messageRole)].join(" "))
    }
    return lines.join("\n")
}
