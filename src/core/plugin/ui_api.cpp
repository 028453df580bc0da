/*
 * Keeps the registered settings pages and shortcuts in memory and signals each change so that QML
 * views can read the lists again. A shortcut is spread over three containers under one id: its
 * order, its descriptive record and its action, which are filled and emptied together.
 * Registration checks its input first, then stores, then emits. The camelCase methods turn QML
 * arguments into C++ ones and hand over to the snake_case methods, so both routes meet the same
 * checks.
 */
#include "core/plugin/ui_api.h"

#include "core/plugin/plugin_error.h"
#include "core/plugin/vl2_plugin.h"
#include "core/utils/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace velisto {

namespace {

bool has_url_scheme(const QString &text)
{
    // Two letters at least, so that a drive letter ("C:") is no scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

// Judges by form, without looking at the disk: a leading dot, a slash or backslash anywhere, or a
// file suffix makes a path. So "logo.svg" is a path through its suffix "svg", while
// "ic_fluent_cube_20_regular" has no dot or slash and stays an icon name. A URL has slashes too,
// so callers test for a scheme first.
bool looks_like_path(const QString &text)
{
    return text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\'))
           || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'))
           || !QFileInfo(text).suffix().isEmpty();
}

} // namespace

QVariantList UiAPI::shortcuts() const
{
    QVariantList list;
    // The hash has no stable order, so the list follows the id list, which keeps the order of
    // registration.
    for (const QString &id : m_shortcut_order)
        list.append(m_shortcuts.value(id));
    return list;
}

// Registering and unregistering both build the URL here. The stored text and the text searched for
// must have the same form, as pages are matched by plain string comparison.
QString UiAPI::page_url(const QString &qml_path) const
{
    return QUrl::fromLocalFile(QFileInfo(resolve_path(qml_path)).absoluteFilePath()).toString();
}

void UiAPI::register_settings_page(const QString &qml_path, const std::optional<QString> &title,
                                   const std::optional<QString> &icon)
{
    const VL2Plugin &plugin = require_plugin_context();
    const QString plugin_id = require_plugin_id(plugin);
    const QString plugin_name = plugin.meta().value(QStringLiteral("name")).toString();
    // Without a title the page takes the plugin's name from its metadata, and "UNKNOWN" when that
    // is empty. An empty title that was passed explicitly is kept, since value_or() replaces a
    // missing value and not an empty one.
    m_pages.append(QVariantMap{
        {QStringLiteral("id"), plugin_id},
        {QStringLiteral("page"), page_url(qml_path)},
        {QStringLiteral("title"), title.value_or(plugin_name.isEmpty() ? QStringLiteral("UNKNOWN") : plugin_name)},
        {QStringLiteral("icon"), icon.value_or(DEFAULT_PAGE_ICON)},
        {QStringLiteral("properties"), QVariantMap{{QStringLiteral("pluginId"), plugin_id}}},
    });
    Q_EMIT settingsPageRegistered();
    log::debug(QStringLiteral("Plugin: %1 register settings page: %2").arg(plugin_id, qml_path));
}

void UiAPI::unregister_settings_page(const QString &qml_path)
{
    const QString url = page_url(qml_path);
    // Going backwards keeps the indices still to be visited valid after a removal. Each entry with
    // this URL is removed, whichever plugin registered it, and the signal below is emitted even
    // when nothing matched.
    for (qsizetype i = m_pages.size() - 1; i >= 0; --i) {
        if (m_pages.at(i).toMap().value(QStringLiteral("page")).toString() == url) {
            m_pages.removeAt(i);
            log::debug(QStringLiteral("Unregister settings page: %1").arg(qml_path));
        }
    }
    Q_EMIT settingsPageRegistered();
}

std::pair<QString, bool> UiAPI::normalise_icon(const Icon &icon) const
{
    const QString &text = icon.value;
    // The order of the tests matters. An explicit path or an absolute one wins at once; otherwise
    // a scheme rules out a path, so "qrc:/a.svg" stays a URL in spite of its slash and suffix. The
    // flag returned with the text is true for paths and URLs, which can be loaded as a source, and
    // false for a bare icon name.
    const bool is_path = icon.is_path || QDir::isAbsolutePath(text) || (!has_url_scheme(text) && looks_like_path(text));
    if (is_path)
        return {QUrl::fromLocalFile(QFileInfo(resolve_path(text)).absoluteFilePath()).toString(), true};
    if (has_url_scheme(text))
        return {text, true};
    return {text, false};
}

QString UiAPI::register_shortcut(const QString &shortcut_id, const QString &name, const Icon &icon,
                                 const ShortcutAction &action)
{
    QString id = shortcut_id;
    QString owner = BUILTIN_OWNER;
    if (const VL2Plugin *plugin = current_plugin()) {
        owner = require_plugin_id(*plugin);
        // Prefixing lets two plugins use the same short id: "clock" from plugin "demo" is stored
        // as "demo.clock". The other methods look up this full id, so callers must keep the one
        // returned.
        id = owner + QLatin1Char('.') + shortcut_id.trimmed();
    }
    // The given id must say something: "<plugin id>." alone names nothing.
    if (shortcut_id.trimmed().isEmpty())
        throw PluginError(QStringLiteral("Shortcut ID cannot be empty"));
    if (!action)
        throw PluginError(QStringLiteral("Shortcut action must be callable"));
    if (m_shortcuts.contains(id))
        throw PluginError(QStringLiteral("Shortcut ID is already registered: %1").arg(id));

    // The containers are still untouched here, so an exception up to this point leaves no
    // half-registered shortcut behind.
    const auto [icon_value, icon_is_source] = normalise_icon(icon);
    m_shortcut_order.append(id);
    m_shortcuts.insert(id, QVariantMap{
                               {QStringLiteral("id"), id},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("icon"), icon_value},
                               {QStringLiteral("iconIsSource"), icon_is_source},
                               {QStringLiteral("owner"), owner},
                           });
    m_actions.insert(id, action);
    Q_EMIT shortcutsChanged();
    log::debug(QStringLiteral("Registered shortcut: %1 (%2)").arg(id, owner));
    return id;
}

bool UiAPI::set_shortcut_name(const QString &shortcut_id, const QString &name)
{
    // False means an unknown id. Setting the name it already has counts as success but emits
    // nothing, which spares the views a needless refresh.
    auto found = m_shortcuts.find(shortcut_id);
    if (found == m_shortcuts.end())
        return false;
    if (found->value(QStringLiteral("name")).toString() == name)
        return true;
    found->insert(QStringLiteral("name"), name);
    Q_EMIT shortcutsChanged();
    return true;
}

void UiAPI::unregister_plugin_shortcuts(const QString &plugin_id)
{
    // The ids are collected first because the removal loop changes m_shortcut_order, which must
    // not happen while it is being iterated. Owners are compared as plain text, so passing
    // BUILTIN_OWNER would remove the application's own shortcuts.
    const QStringList owned = [&] {
        QStringList ids;
        for (const QString &id : m_shortcut_order) {
            if (m_shortcuts.value(id).value(QStringLiteral("owner")).toString() == plugin_id)
                ids.append(id);
        }
        return ids;
    }();
    if (owned.isEmpty())
        return;
    for (const QString &id : owned) {
        m_shortcut_order.removeOne(id);
        m_shortcuts.remove(id);
        m_actions.remove(id);
    }
    Q_EMIT shortcutsChanged();
    log::debug(QStringLiteral("Unregistered shortcuts for plugin: %1").arg(plugin_id));
}

bool UiAPI::invoke_shortcut(const QString &shortcut_id)
{
    // This is a copy, so an action that unregisters its own shortcut does not destroy the function
    // while it runs. An unknown id yields an empty function, which the next test catches.
    const ShortcutAction action = m_actions.value(shortcut_id);
    if (!action) {
        log::warning(QStringLiteral("Shortcut action not found: %1").arg(shortcut_id));
        return false;
    }
    try {
        const QVariant result = action();
        // Only a real boolean false reports failure; 0, an empty string or no result at all counts
        // as success.
        return !(result.typeId() == QMetaType::Bool && !result.toBool());
    } catch (const std::exception &error) {
        log::error(QStringLiteral("Shortcut action failed: %1: %2").arg(shortcut_id, QString::fromUtf8(error.what())));
    } catch (...) {
        log::error(QStringLiteral("Shortcut action failed: %1: unknown error").arg(shortcut_id));
    }
    return false;
}

void UiAPI::registerSettingsPage(const QString &qml_path, const QVariant &title, const QVariant &icon)
{
    call_from_javascript(this, [&] { register_settings_page(qml_path, optional_text(title), optional_text(icon)); });
}

QString UiAPI::registerShortcut(const QString &shortcut_id, const QString &name, const QString &icon,
                                const QJSValue &action)
{
    return call_from_javascript(
        this,
        [&] {
            ShortcutAction callable;
            // A value that is not callable leaves the function empty, and register_shortcut() then
            // rejects it with its own error.
            if (action.isCallable()) {
                callable = [action]() -> QVariant {
                    QJSValue function = action;
                    const QJSValue result = function.call();
                    // A JavaScript exception comes back as an error value and not as a C++
                    // exception. Throwing it here lets invoke_shortcut() log it and return false.
                    if (result.isError())
                        throw PluginError(result.toString());
                    // A function without a return statement gives undefined, passed on as an
                    // invalid QVariant and so taken as success.
                    return result.isUndefined() ? QVariant() : result.toVariant();
                };
            }
            return register_shortcut(shortcut_id, name, Icon(icon), callable);
        },
        QString());
}

} // namespace velisto
