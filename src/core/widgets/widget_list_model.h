#pragma once

#include "core/widgets/widget_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

namespace velisto::config {
class ConfigManager;
}

namespace velisto {

// The widget catalogue (definitions registered by plugins), the widgets shown now (the list rows,
// in display order) and the named presets stored under preferences.widgets_presets with the
// active one in preferences.current_preset. Every change of the shown widgets is copied into the
// current preset and saved at once (modelChanged runs save_config). QML sees it as WidgetsModel.
class WidgetListModel : public QAbstractListModel
{
    Q_OBJECT
    /// Name of the preset the shown widgets belong to; empty when none is loaded.
    Q_PROPERTY(QString currentPreset READ currentPreset NOTIFY modelChanged)
    /// Preset name to list of entries ({type_id, instance_id, settings}); preset_list() keeps the stored order.
    Q_PROPERTY(QVariantMap presets READ presets NOTIFY modelChanged)
    /// Type id to definition ({id, name, qml_path, backend_obj, settings_qml, default_settings}).
    Q_PROPERTY(QVariantMap definitions READ definitions NOTIFY definitionChanged)
    /// The definitions in registration order.
    Q_PROPERTY(QVariantList definitionsList READ definitionsList NOTIFY definitionChanged)

public:
    enum Role {
        InstanceIdRole = Qt::UserRole + 1,
        TypeIdRole,
        NameRole,
        IconRole,
        QmlPathRole,
        BackendRole,
        SettingsRole,
        SettingsQmlRole,
    };
    Q_ENUM(Role)

    // Without a configuration the presets are neither loaded nor saved (a warning says so).
    explicit WidgetListModel(config::ConfigManager *configs, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString currentPreset() const { return m_current_preset; }
    [[nodiscard]] QVariantMap presets() const;
    [[nodiscard]] QVariantMap definitions() const;
    [[nodiscard]] QVariantList definitionsList() const;

    // Registers a widget type, or renames it when the id is known (paths, backend and defaults
    // stay as first registered). `settings_qml` is a QUrl (kept as it is) or a local path.
    void add_widget(const QString &type_id, const QString &name, const QString &qml_path,
                    QObject *backend_obj = nullptr, const QVariant &settings_qml = {},
                    const std::optional<json::Json> &default_settings = std::nullopt);

    void load_config();
    void save_config();
    // Replaces the current preset with the shown widgets (type, id, full settings), in order.
    void syncCurrentPreset();

    // Preset input: WidgetEntry values pass; maps need a string `type_id` and may carry
    // `instance_id` (missing: a fresh one) and `settings`; strings are type ids; anything else is
    // dropped. A map without a usable type_id throws std::invalid_argument.
    [[nodiscard]] static QList<WidgetEntry> _normalize_preset_entries(const QVariantList &entries);
    [[nodiscard]] static QList<WidgetEntry> _normalize_preset_entries(const json::Json &entries);

    [[nodiscard]] const std::vector<std::pair<QString, WidgetDefinition>> &definition_list() const { return m_definitions; }
    [[nodiscard]] const QList<WidgetInstance> &instances() const { return m_instances; }
    [[nodiscard]] const std::vector<std::pair<QString, QList<WidgetEntry>>> &preset_list() const { return m_presets; }

public Q_SLOTS:
    void addInstance(const QString &type_id);
    void moveInstance(int from, int to);
    void removeInstance(const QString &instance_id);
    void updateSettings(const QString &instance_id, const QVariantMap &settings);
    // Replaces a preset and saves; the current preset is loaded again.
    void updatePreset(const QString &name, const QVariantList &entries);
    // Replaces a preset in memory only: no reload, no signal, nothing saved.
    void set_preset(const QString &name, const QVariantList &entries);
    // Makes a preset current and shows its widgets of registered types.
    void load_preset(const QString &name);

Q_SIGNALS:
    void modelChanged();
    void definitionChanged();

private:
    [[nodiscard]] const WidgetDefinition *definition(const QString &type_id) const;
    [[nodiscard]] QList<WidgetEntry> *preset(const QString &name);
    [[nodiscard]] qsizetype instance_row(const QString &instance_id) const;
    [[nodiscard]] static WidgetEntry normalize_map(const json::Json &map);
    bool store_preset(const QString &name, const QVariantList &entries);
    void shown_list_changed();

    config::ConfigManager *m_configs;
    std::vector<std::pair<QString, WidgetDefinition>> m_definitions;
    QList<WidgetInstance> m_instances;
    std::vector<std::pair<QString, QList<WidgetEntry>>> m_presets;
    QString m_current_preset;
};

} // namespace velisto
