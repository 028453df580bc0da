#include "core/config/config_manager.h"

#include "core/config/config_sections.h"
#include "core/utils/atomic_file.h"
#include "core/utils/clock.h"
#include "core/utils/guarded_call.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace velisto::config {

namespace {

constexpr int BANNER_WIDTH = 80;

// " Velisto <version>-<type> " centred in a field of '#'; an odd remainder goes to the right.
QString banner()
{
    const QString title = QStringLiteral(" Velisto %1-%2 ")
                              .arg(QString::fromLatin1(version::APP_VERSION), QString::fromLatin1(version::VERSION_TYPE));
    const int fill = std::max(0, BANNER_WIDTH - static_cast<int>(title.size()));
    const int left = fill / 2;
    return QString(left, QLatin1Char('#')) + title + QString(fill - left, QLatin1Char('#'));
}

std::atomic<ConfigManager::FontSource> system_font_source{nullptr};

QString general_font_family()
{
    const ConfigManager::FontSource source = system_font_source.load();
    return source ? source() : QString();
}

QStringList split_key(const QString &key)
{
    const QStringList parts = key.split(QLatin1Char('.'));
    for (const QString &part : parts) {
        if (part.isEmpty())
            return {};
    }
    return parts;
}

// Walks record fields along all but the last part of a dotted key and stops at the last record;
// `index` is left at the first part that is not a record.
ConfigBaseModel *deepest_record(ConfigBaseModel &root, const QStringList &parts, qsizetype *index)
{
    ConfigBaseModel *node = &root;
    qsizetype i = 0;
    for (; i < parts.size() - 1; ++i) {
        ConfigBaseModel *next = node->child(parts[i]);
        if (!next)
            break;
        node = next;
    }
    *index = i;
    return node;
}

} // namespace

void ConfigManager::set_system_font_source(FontSource source)
{
    system_font_source.store(source);
}

ConfigManager::ConfigManager(const QString &directory, const QString &filename, QObject *parent)
    : QObject(parent)
    , m_directory(directory)
    , m_filename(filename)
    , m_locked_keys(std::make_shared<QSet<QString>>())
    , m_root(new ConfigBaseModel(root_schema(), this))
{
    bind();
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(DEFAULT_AUTOSAVE_DELAY_MS);
    connect(&m_autosave, &QTimer::timeout, this, [this] {
        // Assignments announce even an unchanged value; a tree equal to the last one written is
        // not written again.
        if (json::dump(m_root->to_json()) != m_last_saved)
            save(true);
    });
    connect(this, &ConfigManager::configChanged, this, &ConfigManager::schedule_autosave);
}

void ConfigManager::schedule_autosave()
{
    // Before the load a save would write defaults over the user's file. The wait runs from the
    // first change not yet saved: later ones join that save instead of putting it off, so a burst
    // gives one save and a steady stream of changes (a slider, a plugin writing twice a second)
    // still reaches the file within the delay.
    if (m_loaded && !m_saving_blocked && !m_autosave.isActive())
        m_autosave.start();
}

QString ConfigManager::file_path() const
{
    return QDir(m_directory).filePath(m_filename);
}

void ConfigManager::bind()
{
    m_root->bind_runtime_context({}, m_locked_keys, [this] { Q_EMIT configChanged(); });
}

ConfigBaseModel &ConfigManager::section(const QString &name) const
{
    ConfigBaseModel *node = m_root->child(name);
    Q_ASSERT_X(node, "ConfigManager::section", "no such section");
    return *node;
}

// 1. An existing file is read and validated as a whole; any failure rejects all of it.
// 2. On success the tree takes its values, then the version stamp, an empty font and past
//    reschedule days are corrected and the banner is logged.
// 3. The tree is saved, so the file always ends complete and current. A rejected file is first
//    renamed aside so that nothing the user had is lost; when that fails, the file stays as it is
//    and is not written in this process.
LoadResult ConfigManager::load_config()
{
    QString error;
    const LoadResult result = read_config(&error);
    m_saving_blocked = false;
    if (result == LoadResult::Rejected) {
        log::warning(QStringLiteral("Load config failed: %1, use default config").arg(error));
        m_saving_blocked = !keep_aside_invalid_file();
    }
    m_loaded = true;
    if (!m_saving_blocked)
        save(false);
    return result;
}

LoadResult ConfigManager::read_config(QString *error)
{
    const QString file = file_path();
    if (!QFileInfo::exists(file))
        return LoadResult::Missing;
    QString reason;
    const auto text = files::read_all(file, &reason);
    if (text && apply_file(*text, &reason))
        return LoadResult::Loaded;
    if (error)
        *error = reason;
    return LoadResult::Rejected;
}

bool ConfigManager::apply_file(const QByteArray &text, QString *error)
{
    const auto parsed = json::parse(text, error);
    if (!parsed)
        return false;
    Json validated;
    try {
        validated = validate_record(root_schema(), *parsed, {});
    } catch (const ValidationError &e) {
        *error = e.message();
        return false;
    }
    m_root->reset(validated);
    bind();
    correct_loaded_tree();
    Q_EMIT configChanged();
    return true;
}

void ConfigManager::correct_loaded_tree()
{
    ConfigBaseModel &app_section = app();
    const QString stored_version = app_section.get<QString>(QStringLiteral("version"));
    const QString stored_channel = app_section.get<QString>(QStringLiteral("channel"));
    const QString current_version = QString::fromLatin1(version::APP_VERSION);
    const QString current_channel = QString::fromLatin1(version::VERSION_TYPE);
    if (stored_version != current_version || stored_channel != current_channel) {
        log::warning(QStringLiteral("Config version mismatch: %1 %2!= %3 %4")
                         .arg(stored_version, stored_channel, current_version, current_channel));
        app_section.edit(QStringLiteral("version")) = version::APP_VERSION;
        app_section.edit(QStringLiteral("channel")) = version::VERSION_TYPE;
    }

    if (preferences().get<QString>(QStringLiteral("font")).isEmpty()) {
        if (const QString family = general_font_family(); !family.isEmpty())
            preferences().edit(QStringLiteral("font")) = json::std_str(family);
    }

    // Dates are "yyyy-mm-dd", so text order is date order; today's entry stays.
    const std::string today = json::std_str(clock::today().toString(QStringLiteral("yyyy-MM-dd")));
    Json &days = schedule().edit(QStringLiteral("reschedule_day"));
    for (auto it = days.begin(); it != days.end();) {
        if (it.key() < today)
            it = days.erase(it);
        else
            ++it;
    }
    log::info(QStringLiteral("Cleaned useless configs."));

    log::info(QStringLiteral("%1 \nloaded config: %2").arg(banner(), file_path()));
}

bool ConfigManager::keep_aside_invalid_file()
{
    const QString file = file_path();
    const QString stamp = clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.invalid-%2").arg(file, stamp);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.invalid-%2-%3").arg(file, stamp).arg(n);
    if (QFile::rename(file, target) || QFile::copy(file, target)) {
        log::warning(QStringLiteral("Kept the unreadable config file as %1").arg(target));
        return true;
    }
    log::error(QStringLiteral("Could not keep the unreadable config file %1 aside: it is left as it is, and the "
                              "default config runs in memory without being saved")
                   .arg(file));
    return false;
}

bool ConfigManager::save(bool silent)
{
    m_autosave.stop();
    const QString file = file_path();
    if (m_saving_blocked) {
        log::warning(QStringLiteral("Save config skipped: %1 could not be kept aside and stays as it is").arg(file));
        return false;
    }
    QString error;
    if (!QDir().mkpath(m_directory)) {
        log::error(QStringLiteral("Save config failed: cannot create folder %1").arg(m_directory));
        return false;
    }
    QByteArray content = json::dump(m_root->to_json());
    if (!files::write_atomic(file, content, &error)) {
        log::error(QStringLiteral("Save config failed: %1").arg(error));
        return false;
    }
    m_last_saved = std::move(content);
    if (!silent)
        log::success(QStringLiteral("Save config success: %1").arg(file));
    return true;
}

Json ConfigManager::value(const QString &dotted) const
{
    const QStringList parts = split_key(dotted);
    if (parts.isEmpty())
        return nullptr;
    qsizetype i = 0;
    const ConfigBaseModel *node = deepest_record(*m_root, parts, &i);
    Json current = node->value(parts[i++]);
    for (; i < parts.size(); ++i) {
        if (!current.is_object())
            return nullptr;
        const auto found = current.find(json::std_str(parts[i]));
        if (found == current.end())
            return nullptr;
        current = *found;
    }
    return current;
}

AssignResult ConfigManager::assign(const QString &dotted, const Json &value)
{
    return m_root->assign_path(dotted, value);
}

void ConfigManager::edit(const QString &dotted, const std::function<void(Json &)> &change)
{
    const int dot = dotted.lastIndexOf(QLatin1Char('.'));
    ConfigBaseModel *node = m_root->node_at(dot < 0 ? QString() : dotted.left(dot));
    const QString field = dotted.mid(dot + 1);
    if (!node || !node->has_field(field) || node->child(field)) {
        log::warning(QStringLiteral("Cannot edit config key %1: it is not a map or list field").arg(dotted));
        return;
    }
    change(node->edit(field));
    node->notify_changed();
}

void ConfigManager::lock(const QStringList &keys)
{
    for (const QString &key : keys)
        m_locked_keys->insert(key);
    log::info(QStringLiteral("Locked config keys: %1").arg(keys.join(QStringLiteral(", "))));
}

void ConfigManager::unlock(const QStringList &keys)
{
    for (const QString &key : keys)
        m_locked_keys->remove(key);
    log::info(QStringLiteral("Unlocked config keys: %1").arg(keys.join(QStringLiteral(", "))));
}

bool ConfigManager::isKeyLocked(const QString &key) const
{
    return m_locked_keys->contains(key);
}

QVariantMap ConfigManager::data() const
{
    return m_root->to_variant_map();
}

bool ConfigManager::set(const QString &key, const QVariant &value)
try {
    QString error;
    if (set_json(key, json::from_variant(value), &error))
        return true;
    if (!error.isEmpty()) {
        log::warning(QStringLiteral("Failed to set config key %1: %2").arg(key, error));
        Q_EMIT errorOccurred(error);
    }
    return false;
} catch (...) {
    velisto::report_unhandled_exception("ConfigManager.set");
    return false;
}

bool ConfigManager::set_json(const QString &key, const Json &value, QString *error)
{
    if (m_locked_keys->contains(key)) {
        log::warning(QStringLiteral("Attempt to modify locked config key: %1. Blocked.").arg(key));
        return false;
    }
    const QStringList parts = split_key(key);
    if (parts.isEmpty()) {
        if (error)
            *error = QStringLiteral("Invalid config key: \"%1\"").arg(key);
        return false;
    }

    // The node reached is either the record holding the last part, or a record whose map field
    // holds it (one level into a map, no deeper).
    qsizetype i = 0;
    ConfigBaseModel *node = deepest_record(*m_root, parts, &i);

    if (i == parts.size() - 1) {
        const QString &field = parts.last();
        if (node->child(field) == nullptr && node->value(field).is_null() && !node->has_field(field)) {
            if (error)
                *error = QStringLiteral("Unknown config key: %1").arg(key);
            return false;
        }
        // Compared in stored form, so 1 for a boolean that is already true is no change.
        Json stored_form = value;
        if (const Field *declared = node->schema().field(field); declared && !node->child(field)) {
            try {
                stored_form = validate(declared->type, value, node->full_key(field));
            } catch (const ValidationError &) {
                // assign() reports it.
            }
        }
        if (node->value(field) == stored_form)
            return true;
        const AssignResult result = node->assign(field, stored_form);
        if (!result.ok() && result.status != AssignStatus::Locked && error)
            *error = result.error;
        return result.ok();
    }

    const QString &map_field = parts[i];
    if (i != parts.size() - 2 || node->child(map_field) || !node->value(map_field).is_object()) {
        if (error)
            *error = QStringLiteral("Unknown config key: %1").arg(key);
        return false;
    }
    std::string entry_key = json::std_str(parts.last());
    Json entry = value;
    if (const Field *declared = node->schema().field(map_field)) {
        // A map entry is checked against the map's value type (and key type), as the load would.
        try {
            const Json checked = validate(declared->type, Json{{entry_key, value}}, node->full_key(map_field));
            entry_key = checked.begin().key();
            entry = checked.begin().value();
        } catch (const ValidationError &e) {
            if (error)
                *error = e.message();
            return false;
        }
    }
    Json &map = node->edit(map_field);
    if (const auto found = map.find(entry_key); found != map.end() && *found == entry)
        return true;
    map[entry_key] = entry;
    node->notify_changed();
    return true;
}

bool ConfigManager::setPlugin(const QString &plugin_id, const QString &key, const QVariant &value)
try {
    QString error;
    if (set_plugin_json(plugin_id, key, json::from_variant(value), &error))
        return true;
    log::warning(QStringLiteral("Failed to set plugin config key %1 of %2: %3").arg(key, plugin_id, error));
    Q_EMIT errorOccurred(error);
    return false;
} catch (...) {
    velisto::report_unhandled_exception("ConfigManager.setPlugin");
    return false;
}

bool ConfigManager::set_plugin_json(const QString &plugin_id, const QString &key, const Json &value, QString *error)
{
    const QStringList parts = split_key(key);
    if (plugin_id.isEmpty() || parts.isEmpty()) {
        if (error)
            *error = QStringLiteral("Invalid plugin config key: \"%1\" of \"%2\"").arg(key, plugin_id);
        return false;
    }

    const Json before = plugins().value(QStringLiteral("configs"));
    {
        Json &configs = plugins().edit(QStringLiteral("configs"));
        Json *node = &configs[json::std_str(plugin_id)];
        if (!node->is_object())
            *node = Json::object();
        for (qsizetype i = 0; i < parts.size() - 1; ++i) {
            Json &next = (*node)[json::std_str(parts[i])];
            if (!next.is_object())
                next = Json::object();
            node = &next;
        }
        (*node)[json::std_str(parts.last())] = value;
    }

    if (m_plugin_models) {
        if (ConfigBaseModel *model = m_plugin_models(plugin_id)) {
            const AssignResult result = model->assign_path(key, value);
            if (result.status == AssignStatus::Invalid) {
                // The plugin's model would refuse the stored value at its next load: keep the old one.
                plugins().edit(QStringLiteral("configs")) = before;
                log::warning(QStringLiteral("Failed to update runtime model for %1: %2").arg(plugin_id, result.error));
                if (error)
                    *error = result.error;
                return false;
            }
            if (!result.ok() && result.status != AssignStatus::Locked)
                log::warning(QStringLiteral("Failed to update runtime model for %1: %2").arg(plugin_id, result.error));
        }
    }

    Q_EMIT configChanged();
    return true;
}

} // namespace velisto::config
