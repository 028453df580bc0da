#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace velisto {

class AppCentral;
class PluginAPI;
class VL2Plugin;

// The base of every component API: the facade, the application and the calling plugin's view.
class BaseAPI : public QObject
{
    Q_OBJECT

public:
    explicit BaseAPI(PluginAPI &api, QObject *parent = nullptr);

    [[nodiscard]] PluginAPI &api() const { return m_api; }
    [[nodiscard]] AppCentral &app() const;
    // Read at call time.
    [[nodiscard]] VL2Plugin *current_plugin() const;

    // An absolute path stays; a relative one is taken inside the current plugin's folder, or
    // stays relative (logged) without a current plugin with a folder.
    [[nodiscard]] QString resolve_path(const QString &path) const;

    static inline const QString NO_CONTEXT_MESSAGE =
        QStringLiteral("No plugin context available. Make sure this method is called within a plugin.");
    static inline const QString MISSING_ID_MESSAGE = QStringLiteral("Plugin initialization failed, missing meta.id");

    // The current plugin; throws PluginError with NO_CONTEXT_MESSAGE without one.
    [[nodiscard]] VL2Plugin &require_plugin_context() const;
    // The current plugin's meta id; throws PluginError with MISSING_ID_MESSAGE when it has none.
    [[nodiscard]] static QString require_plugin_id(const VL2Plugin &plugin);

    // A QML argument that may be left out: null and undefined are none.
    [[nodiscard]] static std::optional<QString> optional_text(const QVariant &value);

private:
    PluginAPI &m_api;
};

} // namespace velisto
