/*
 * Turns a raw failure text into a translated sentence for the user by testing its English wording
 * from top to bottom, where the first match wins. The wording is therefore a contract with the
 * code that raises the failures: a text changed there and not here drops to the general message at
 * the end.
 */
#include "core/plugin/plugin_install_error_message.h"

#include "core/utils/http_stream.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace velisto::plugin {

namespace {

bool starts_with_any(const QString &text, const QStringList &prefixes)
{
    return std::any_of(prefixes.cbegin(), prefixes.cend(),
                       [&text](const QString &prefix) { return text.startsWith(prefix); });
}

// Fixed texts are compared whole, while those with a varying tail, such as the byte counts after
// "Download ended before the archive was complete", are matched by their start.
bool is_download_failure(const QString &text)
{
    static const QStringList exact{
        QStringLiteral("Plugin quarro URL is not configured."),
        QStringLiteral("The quarro rejected the request."),
        QStringLiteral("Invalid plugin response from the quarro."),
        QStringLiteral("The quarro returned a different plugin ID."),
    };
    static const QStringList prefixes{
        QStringLiteral("Download ended before the archive was complete"),
        QStringLiteral("403 Client Error:"),
        QStringLiteral("404 Client Error:"),
        QStringLiteral("500 Server Error:"),
    };
    return exact.contains(text) || starts_with_any(text, prefixes) || http::is_connection_failure(text);
}

} // namespace

QString plugin_install_error_message(const QString &raw)
{
    const QString text = raw.trimmed();
    // "Archive version '1.2' does not match release version '1.3'." captures 1.2 and 1.3. Passing
    // both to one arg() call fills them in together, so a "%2" inside the first version is left
    // alone.
    static const QRegularExpression release_mismatch(
        QStringLiteral("^Archive version '(.*)' does not match release version '(.*)'\\.$"));
    if (const QRegularExpressionMatch match = release_mismatch.match(text); match.hasMatch())
        return QCoreApplication::translate("PluginQuarro", "The package version (%1) does not match the Plugin Quarro version (%2).")
            .arg(match.captured(1), match.captured(2));
    if (text.startsWith(QLatin1String("Archive contains '")))
        return QCoreApplication::translate("PluginQuarro", "The plugin package does not match the selected plugin.");
    if (text.startsWith(QLatin1String("Plugin archive does not exist:")))
        return QCoreApplication::translate("PluginQuarro", "The plugin package could not be found.");
    if (text == QLatin1String("Plugin archive is too large.") || text == QLatin1String("Plugin download is too large.")
        || text == QLatin1String("Extracted plugin is too large."))
        return QCoreApplication::translate("PluginQuarro", "The plugin package is too large.");
    if (text == QLatin1String("Plugin archive is not a valid ZIP file."))
        return QCoreApplication::translate("PluginQuarro", "The plugin package is invalid.");
    // This looks for the manifest's name anywhere in the text, so its place in the order matters:
    // a text that names the file is taken here before the prefixes below are tried.
    if (text.contains(QLatin1String("vlplugin.json"))
        || starts_with_any(text, {QStringLiteral("Invalid plugin version:"), QStringLiteral("Invalid plugin ID:")}))
        return QCoreApplication::translate("PluginQuarro", "The plugin manifest is invalid.");
    if (starts_with_any(text, {QStringLiteral("Symbolic links are not allowed:"),
                               QStringLiteral("Unsafe path in plugin archive:"),
                               QStringLiteral("Unsafe entry path in plugin manifest:"),
                               QStringLiteral("Plugin archive has an unsafe compression ratio."),
                               QStringLiteral("Plugin archive contains files outside its plugin root."),
                               QStringLiteral("Extracted manifest ID changed during installation.")}))
        return QCoreApplication::translate("PluginQuarro", "The plugin package failed security checks.");
    if (is_download_failure(text))
        return QCoreApplication::translate("PluginQuarro", "Unable to download the plugin. Check your connection and try again.");
    // A text that nothing above recognised gets a general sentence, so the raw wording does not
    // reach the user.
    return QCoreApplication::translate("PluginQuarro", "Plugin installation failed.");
}

} // namespace velisto::plugin
