/*
 * Keeps three linked sets of data: the catalogue of registered widget types, the rows shown now,
 * and the named presets written to the configuration. Loading a preset matches its entries with
 * the catalogue and builds rows from them, so types must be registered before load_config runs.
 * Edits of the rows take the reverse path: the rows are copied back into the current preset, then
 * modelChanged is emitted and save_config writes the presets out. Preset input from QML or the
 * configuration is normalised first, which supplies missing ids and settings.
 */
#include "core/widgets/widget_list_model.h"

#include "core/config/config_manager.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QUrl>

#include <stdexcept>

namespace velisto {

namespace {

const QString PRESETS_KEY = QStringLiteral("preferences.widgets_presets");
const QString CURRENT_PRESET_KEY = QStringLiteral("preferences.current_preset");

QString file_url(const QString &path)
{
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

} // namespace

WidgetListModel::WidgetListModel(config::ConfigManager *configs, QObject *parent)
    : QAbstractListModel(parent)
    , m_configs(configs)
{
    // Emitting modelChanged is therefore enough to save; set_preset, which does not emit it,
    // leaves its change unsaved until the next emission.
    connect(this, &WidgetListModel::modelChanged, this, &WidgetListModel::save_config);
}

int WidgetListModel::rowCount(const QModelIndex &) const
{
    return static_cast<int>(m_instances.size());
}

QVariant WidgetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_instances.size())
        return {};
    const WidgetInstance &instance = m_instances.at(index.row());
    switch (role) {
    case InstanceIdRole:
        return instance.instance_id;
    case TypeIdRole:
        return instance.type_id;
    case NameRole:
        return instance.definition.name;
    case IconRole:
        return QString();
    case QmlPathRole:
        return instance.definition.qml_path;
    case BackendRole:
        // The QPointer yields null once the backend object has been destroyed, so QML gets a null
        // object and not a dangling one.
        return QVariant::fromValue(instance.definition.backend_obj.data());
    case SettingsRole:
        return json::to_variant_map(instance.settings);
    case SettingsQmlRole:
        if (!instance.definition.settings_qml.isEmpty())
            return instance.definition.settings_qml;
        if (const WidgetDefinition *registered = definition(instance.type_id))
            return registered->settings_qml;
        return QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> WidgetListModel::roleNames() const
{
    return {
        {InstanceIdRole, "instanceId"}, {TypeIdRole, "typeId"},         {NameRole, "name"},
        {IconRole, "icon"},             {QmlPathRole, "qmlPath"},       {BackendRole, "backendObj"},
        {SettingsRole, "settings"},     {SettingsQmlRole, "settingsQml"},
    };
}

// QVariantMap sorts by key, so the presets come out ordered by name and not in stored order.
QVariantMap WidgetListModel::presets() const
{
    QVariantMap result;
    for (const auto &[name, entries] : m_presets) {
        QVariantList list;
        for (const WidgetEntry &entry : entries)
            list.append(entry_to_variant(entry));
        result.insert(name, list);
    }
    return result;
}

QVariantMap WidgetListModel::definitions() const
{
    QVariantMap result;
    for (const auto &[id, definition] : m_definitions)
        result.insert(id, definition_to_variant(definition));
    return result;
}

QVariantList WidgetListModel::definitionsList() const
{
    QVariantList result;
    for (const auto &[id, definition] : m_definitions)
        result.append(definition_to_variant(definition));
    return result;
}

// Returns a pointer into m_definitions, which a later add_widget can invalidate by growing the
// vector, so it must be used at once and not kept.
const WidgetDefinition *WidgetListModel::definition(const QString &type_id) const
{
    for (const auto &[id, definition] : m_definitions) {
        if (id == type_id)
            return &definition;
    }
    return nullptr;
}

QList<WidgetEntry> *WidgetListModel::preset(const QString &name)
{
    for (auto &[preset_name, entries] : m_presets) {
        if (preset_name == name)
            return &entries;
    }
    return nullptr;
}

qsizetype WidgetListModel::instance_row(const QString &instance_id) const
{
    for (qsizetype row = 0; row < m_instances.size(); ++row) {
        if (m_instances.at(row).instance_id == instance_id)
            return row;
    }
    return -1;
}

// The lookup by id runs first, so an id occurs once in the catalogue and keeps its place in
// registration order.
void WidgetListModel::add_widget(const QString &type_id, const QString &name, const QString &qml_path,
                                 QObject *backend_obj, const QVariant &settings_qml,
                                 const std::optional<json::Json> &default_settings)
{
    if (type_id.isEmpty()) {
        log::warning(QStringLiteral("Cannot register widget: Invalid type_id \"%1\"").arg(type_id));
        return;
    }
    for (auto &[id, existing] : m_definitions) {
        if (id != type_id)
            continue;
        // A re-registration (after a change of language) only renews the name.
        existing.name = name;
        log::debug(QStringLiteral("Updated widget name for %1: %2").arg(type_id, name));
        Q_EMIT definitionChanged();
        return;
    }
    WidgetDefinition definition;
    definition.id = type_id;
    definition.name = name;
    definition.qml_path = file_url(qml_path);
    definition.backend_obj = backend_obj;
    // The type is tested because a QUrl is already complete, whereas any other value is read as a
    // local path; an unset variant gives an empty string and so no settings page.
    if (settings_qml.metaType() == QMetaType::fromType<QUrl>())
        definition.settings_qml = settings_qml.toUrl().toString();
    else
        definition.settings_qml = file_url(settings_qml.toString());
    if (default_settings && default_settings->is_object())
        definition.default_settings = *default_settings;
    m_definitions.emplace_back(type_id, std::move(definition));
    Q_EMIT definitionChanged();
}

// Throws on the first field of the wrong type, and the callers' catch then drops the whole input.
// An empty type_id or instance_id string passes here; load_preset later skips a type that is not
// registered and replaces an empty instance id.
WidgetEntry WidgetListModel::normalize_map(const json::Json &map)
{
    const auto type_id = map.find("type_id");
    if (type_id == map.end() || !type_id->is_string())
        throw std::invalid_argument("a widget entry needs a type_id");
    WidgetEntry entry;
    entry.type_id = json::qstr(*type_id);

    const auto instance_id = map.find("instance_id");
    if (instance_id == map.end() || instance_id->is_null())
        entry.instance_id = new_instance_id();
    else if (instance_id->is_string())
        entry.instance_id = json::qstr(*instance_id);
    else
        throw std::invalid_argument("the instance_id of a widget entry must be a string");

    const auto settings = map.find("settings");
    if (settings == map.end() || settings->is_null())
        entry.settings = json::Json::object();
    else if (settings->is_object())
        entry.settings = *settings;
    else
        throw std::invalid_argument("the settings of a widget entry must be an object");
    return entry;
}

// Anything but an array gives an empty list. For example ["clock", 5, {"type_id": "clock"}] yields
// two entries with different new ids and empty settings; the 5 is dropped without a warning.
QList<WidgetEntry> WidgetListModel::_normalize_preset_entries(const json::Json &entries)
{
    QList<WidgetEntry> result;
    if (!entries.is_array())
        return result;
    for (const json::Json &item : entries) {
        if (item.is_object())
            result.append(normalize_map(item));
        else if (item.is_string())
            result.append(WidgetEntry{json::qstr(item), new_instance_id(), json::Json::object()});
    }
    return result;
}

QList<WidgetEntry> WidgetListModel::_normalize_preset_entries(const QVariantList &entries)
{
    QList<WidgetEntry> result;
    for (const QVariant &item : entries) {
        if (item.metaType() == QMetaType::fromType<WidgetEntry>()) {
            result.append(item.value<WidgetEntry>());
            continue;
        }
        const json::Json value = json::from_variant(item);
        if (value.is_object())
            result.append(normalize_map(value));
        else if (value.is_string())
            result.append(WidgetEntry{json::qstr(value), new_instance_id(), json::Json::object()});
    }
    return result;
}

// Builds the rows without altering the preset itself: entries of unregistered types stay stored
// until an edit of the rows replaces the preset. An unknown name changes nothing and emits
// nothing.
void WidgetListModel::load_preset(const QString &name)
{
    const QList<WidgetEntry> *entries = preset(name);
    if (!entries)
        return;
    QList<WidgetInstance> instances;
    for (const WidgetEntry &entry : *entries) {
        const WidgetDefinition *registered = definition(entry.type_id);
        if (!registered)
            continue;
        WidgetInstance instance;
        instance.definition = *registered;
        instance.instance_id = entry.instance_id.isEmpty() ? new_instance_id() : entry.instance_id;
        instance.type_id = entry.type_id;
        // Stored values win over defaults: {"a": 1, "b": 2} overlaid with {"b": 3} gives {"a": 1,
        // "b": 3}, so a default key added later also reaches old entries.
        instance.settings = overlay_settings(registered->default_settings, entry.settings);
        instances.append(std::move(instance));
    }
    beginResetModel();
    m_instances = std::move(instances);
    endResetModel();
    // Set before the signal, since save_config runs from it and stores this name.
    m_current_preset = name;
    Q_EMIT modelChanged();
}

void WidgetListModel::addInstance(const QString &type_id)
{
    const WidgetDefinition *registered = definition(type_id);
    if (!registered)
        return;
    WidgetInstance instance;
    instance.definition = *registered;
    instance.instance_id = new_instance_id();
    instance.type_id = type_id;
    instance.settings = registered->default_settings;
    // The new row's index is the count before the append; views need the insertion announced
    // before m_instances changes.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_instances.append(std::move(instance));
    endInsertRows();
    shown_list_changed();
}

void WidgetListModel::moveInstance(int from, int to)
{
    const int count = rowCount();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    // The destination of a move down is the row after the target (the list-model convention).
    beginMoveRows({}, from, from, {}, to < from ? to : to + 1);
    // QList::move takes the final index, so it gets `to` itself: moving 0 to 2 in [A, B, C]
    // announces destination 3 above and gives [B, C, A].
    m_instances.move(from, to);
    endMoveRows();
    shown_list_changed();
}

void WidgetListModel::removeInstance(const QString &instance_id)
{
    const qsizetype row = instance_row(instance_id);
    if (row < 0)
        return;
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    m_instances.removeAt(row);
    endRemoveRows();
    shown_list_changed();
}

// Merges into the row's settings: keys not passed keep their values, and a nested object is
// replaced whole. An unknown id is ignored and nothing is saved.
void WidgetListModel::updateSettings(const QString &instance_id, const QVariantMap &settings)
{
    const qsizetype row = instance_row(instance_id);
    if (row < 0)
        return;
    WidgetInstance &instance = m_instances[row];
    instance.settings = overlay_settings(std::move(instance.settings), json::from_variant(settings));
    const QModelIndex changed = index(static_cast<int>(row));
    Q_EMIT dataChanged(changed, changed, {SettingsRole});
    shown_list_changed();
}

// The order matters: save_config, run by modelChanged, writes m_presets, so the preset must
// already hold the new rows.
void WidgetListModel::shown_list_changed()
{
    syncCurrentPreset();
    Q_EMIT modelChanged();
}

void WidgetListModel::syncCurrentPreset()
{
    if (m_current_preset.isEmpty())
        return;
    // The rows' settings already include the defaults, so a default value changed later does not
    // reach the entries written here.
    QList<WidgetEntry> entries;
    for (const WidgetInstance &instance : std::as_const(m_instances))
        entries.append(WidgetEntry{instance.type_id, instance.instance_id, instance.settings});
    if (QList<WidgetEntry> *current = preset(m_current_preset))
        *current = std::move(entries);
    else
        m_presets.emplace_back(m_current_preset, std::move(entries));
}

bool WidgetListModel::store_preset(const QString &name, const QVariantList &entries)
{
    QList<WidgetEntry> normalized;
    try {
        // Normalising into a local list first keeps the old preset whole when an entry is invalid.
        normalized = _normalize_preset_entries(entries);
    } catch (const std::invalid_argument &error) {
        log::warning(QStringLiteral("Invalid entries for widget preset \"%1\": %2").arg(name, QString::fromUtf8(error.what())));
        return false;
    }
    if (QList<WidgetEntry> *existing = preset(name))
        *existing = std::move(normalized);
    else
        m_presets.emplace_back(name, std::move(normalized));
    return true;
}

void WidgetListModel::updatePreset(const QString &name, const QVariantList &entries)
{
    if (!store_preset(name, entries))
        return;
    // The rows still show the old entries; without a reload the next edit would sync them over the
    // new preset.
    if (name == m_current_preset)
        load_preset(name);
    Q_EMIT modelChanged();
}

// A rejected list leaves the preset as it was, with only the warning from store_preset. If the
// preset is the current one, the rows stay as they are and their next edit overwrites what was set
// here.
void WidgetListModel::set_preset(const QString &name, const QVariantList &entries)
{
    store_preset(name, entries);
}

void WidgetListModel::load_config()
{
    if (!m_configs) {
        log::warning(QStringLiteral("Cannot load widget presets: AppCentral not available"));
        return;
    }
    const json::Json stored = m_configs->value(PRESETS_KEY);
    std::vector<std::pair<QString, QList<WidgetEntry>>> presets;
    if (stored.is_object()) {
        // One invalid entry in any preset gives up the whole load, because m_presets is replaced
        // only after every preset has been read.
        try {
            for (auto it = stored.begin(); it != stored.end(); ++it)
                presets.emplace_back(QString::fromStdString(it.key()), _normalize_preset_entries(it.value()));
        } catch (const std::invalid_argument &error) {
            log::warning(QStringLiteral("Cannot load widget presets: %1").arg(QString::fromUtf8(error.what())));
            return;
        }
    }
    m_presets = std::move(presets);
    // load_preset searches m_presets, so the new presets must be in place first. It ends with
    // modelChanged, so a successful load is also written back, including the ids generated for
    // entries that had none.
    const QString current = m_configs->get<QString>(CURRENT_PRESET_KEY);
    if (!current.isEmpty())
        load_preset(current);
}

void WidgetListModel::save_config()
{
    if (!m_configs) {
        log::warning(QStringLiteral("Cannot save widget presets: AppCentral not available"));
        return;
    }
    json::Json presets = json::Json::object();
    for (const auto &[name, entries] : m_presets) {
        // Starting from an array keeps a preset without widgets as [] in the configuration.
        json::Json list = json::Json::array();
        for (const WidgetEntry &entry : entries)
            list.push_back(entry_to_json(entry));
        presets[json::std_str(name)] = std::move(list);
    }
    // Each assignment is checked against the locks; a locked key keeps its stored value.
    (void)m_configs->assign(PRESETS_KEY, presets);
    (void)m_configs->assign(CURRENT_PRESET_KEY, json::std_str(m_current_preset));
    log::info(QStringLiteral("Widget presets saved"));
}

} // namespace velisto
