.pragma library

// Text helpers of the schedule editor and the class-swap window: times as the schedule stores
// them, and the labels of days and week selections.

// "7:5", "07:05" or "7:05" as the zero-padded "HH:MM" the schedule sorts by; the empty string
// when the text is not a time of day.
function paddedTime(text) {
    const match = /^\s*(\d{1,2}):(\d{1,2})\s*$/.exec(text)
    if (!match)
        return ""
    const hours = Number(match[1])
    const minutes = Number(match[2])
    if (hours > 23 || minutes > 59)
        return ""
    return (hours < 10 ? "0" : "") + hours + ":" + (minutes < 10 ? "0" : "") + minutes
}

// Minutes since midnight of a stored time, or -1.
function minutesOf(text) {
    const padded = paddedTime(text)
    if (padded.length === 0)
        return -1
    return Number(padded.slice(0, 2)) * 60 + Number(padded.slice(3, 5))
}

// "HH:MM" of a count of minutes, held within one day.
function timeOf(minutes) {
    const clamped = Math.max(0, Math.min(23 * 60 + 59, Math.round(minutes)))
    const hours = Math.floor(clamped / 60)
    const rest = clamped % 60
    return (hours < 10 ? "0" : "") + hours + ":" + (rest < 10 ? "0" : "") + rest
}

// Week numbers from a text such as "1, 3": whole numbers from 1 to `cycle`, each once, in order;
// null when anything else is written.
function weekList(text, cycle) {
    const parts = text.split(/[\s,]+/).filter(part => part.length > 0)
    if (parts.length === 0)
        return null
    const weeks = []
    for (const part of parts) {
        if (!/^\d+$/.test(part))
            return null
        const week = Number(part)
        if (week < 1 || week > cycle)
            return null
        if (weeks.indexOf(week) < 0)
            weeks.push(week)
    }
    return weeks.sort((a, b) => a - b)
}

// Whether a text is a real "yyyy-mm-dd" date.
function validDate(text) {
    const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text)
    if (!match)
        return false
    const date = new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]))
    return date.getFullYear() === Number(match[1]) && date.getMonth() === Number(match[2]) - 1
        && date.getDate() === Number(match[3])
}
