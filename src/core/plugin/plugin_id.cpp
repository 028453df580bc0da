/*
 * Decides whether an ID can serve as a folder name by a chain of refusals, with the Windows device
 * names tested last.
 */
#include "core/plugin/plugin_id.h"

#include "core/utils/archive_names.h"

#include <QStringList>

namespace velisto::plugin {

namespace {

bool is_reserved_device_name(const QString &plugin_id)
{
    // Windows ignores dots and blanks at the end of a name, so they go first; the upper-cased part
    // before the first dot is then compared. "lpt3." gives LPT3 and "nul.txt" gives NUL, both
    // reserved.
    qsizetype end = plugin_id.size();
    while (end > 0 && (plugin_id.at(end - 1).isSpace() || plugin_id.at(end - 1) == QLatin1Char('.')))
        --end;
    const QString stem = plugin_id.left(end).toUpper().section(QLatin1Char('.'), 0, 0);
    static const QStringList plain{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL")};
    if (plain.contains(stem))
        return true;
    // COM1 to COM9 and LPT1 to LPT9 match; COM0 and COM10 do not.
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))
        && stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

} // namespace

bool is_valid_plugin_id(const QString &plugin_id)
{
    if (plugin_id.isEmpty() || plugin_id == QLatin1String(".") || plugin_id == QLatin1String(".."))
        return false;
    if (plugin_id.front().isSpace() || plugin_id.back().isSpace())
        return false;
    if (archive::is_unsafe_name(plugin_id) || plugin_id.contains(QLatin1Char('/')) || plugin_id.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : plugin_id) {
        if (c.unicode() < 32 || QStringView(u"<>:\"|?*").contains(c))
            return false;
    }
    return !is_reserved_device_name(plugin_id);
}

} // namespace velisto::plugin
