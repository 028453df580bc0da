#pragma once

#include "core/plugin/base_api.h"

#include <QHash>
#include <QJSValue>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace velisto {

// Extra pages of the Settings window and the tray panel's shortcuts, of plugins and of the
// application itself (owner "builtin").
class UiAPI : public BaseAPI
{
    Q_OBJECT
    /// Registered settings pages in order: {id, page, title, icon, properties: {pluginId}}.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY settingsPageRegistered)
    /// Registered shortcuts in order: {id, name, icon, iconIsSource, owner}.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY shortcutsChanged)

public:
    // Its result: exactly false is a failure, anything else (an invalid QVariant for no result) success.
    using ShortcutAction = std::function<QVariant()>;

    // A shortcut's icon: a string (an icon name, a URL or a path by its form) or a path.
    struct Icon
    {
        Icon(const QString &text) : value(text) {} // NOLINT(google-explicit-constructor): strings are icons
        Icon(const char *text) : value(QString::fromUtf8(text)) {} // NOLINT(google-explicit-constructor)
        static Icon path(const QString &file)
        {
            Icon icon(file);
            icon.is_path = true;
            return icon;
        }
        QString value;
        bool is_path = false;
    };

    static inline const QString BUILTIN_OWNER = QStringLiteral("builtin");
    static inline const QString DEFAULT_PAGE_ICON = QStringLiteral("ic_fluent_cube_20_regular");

    using BaseAPI::BaseAPI;

    [[nodiscard]] const QVariantList &pages() const { return m_pages; }
    [[nodiscard]] QVariantList shortcuts() const;

    // Plugin context and a plugin id required.
    void register_settings_page(const QString &qml_path, const std::optional<QString> &title = std::nullopt,
                                const std::optional<QString> &icon = std::nullopt);
    Q_INVOKABLE void unregister_settings_page(const QString &qml_path);

    // The registered id: "<plugin id>.<id>" while a plugin is current, the id itself otherwise.
    // Throws PluginError for an empty id, a missing action or an id already registered.
    QString register_shortcut(const QString &shortcut_id, const QString &name, const Icon &icon,
                              const ShortcutAction &action);
    Q_INVOKABLE bool set_shortcut_name(const QString &shortcut_id, const QString &name);
    Q_INVOKABLE void unregister_plugin_shortcuts(const QString &plugin_id);
    Q_INVOKABLE bool invoke_shortcut(const QString &shortcut_id);

    // QML: register_settings_page and register_shortcut (the action a JavaScript function).
    Q_INVOKABLE void registerSettingsPage(const QString &qml_path, const QVariant &title = {},
                                          const QVariant &icon = {});
    Q_INVOKABLE QString registerShortcut(const QString &shortcut_id, const QString &name, const QString &icon,
                                         const QJSValue &action);

    // {icon, iconIsSource} of an icon given to register_shortcut.
    [[nodiscard]] std::pair<QString, bool> normalise_icon(const Icon &icon) const;

Q_SIGNALS:
    void settingsPageRegistered();
    void shortcutsChanged();

private:
    [[nodiscard]] QString page_url(const QString &qml_path) const;

    QVariantList m_pages;
    QStringList m_shortcut_order;
    QHash<QString, QVariantMap> m_shortcuts;
    QHash<QString, ShortcutAction> m_actions;
};

} // namespace velisto
