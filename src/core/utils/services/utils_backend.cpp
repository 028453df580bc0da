/*
 * Connects the QML windows to the logger, the shortcut registry, the configuration and the
 * notification service. A log record passes from the sink through the queued logEntryReceived
 * signal into the list model, and from there through the filter proxy to the views. Shortcut lists
 * are not cached: each read combines the UI API's registrations with the configured ids, and
 * shortcutsChanged tells views to read again when either side changes. Edits write the whole id
 * list back to the configuration. The notification methods mostly forward to the service and
 * answer with a fixed default when there is none.
 */
#include "core/utils/services/utils_backend.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/notification/notification_service.h"
#include "core/platform/autostart.h"
#include "core/platform/desktop_shortcut.h"
#include "core/plugin/ui_api.h"
#include "core/utils/atomic_file.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"
#include "core/utils/services/log_filter_proxy_model.h"

#include <spdlog/sinks/base_sink.h>

#include "version.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace velisto {

// Runs on the logger's writer thread: it only builds the entry and hands it over by signal.
class UtilsBackend::Sink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit Sink(UtilsBackend *owner)
        : m_owner(owner)
    {
    }
    void detach()
    {
        // The base sink holds this same mutex while sink_it_ runs, so detach waits for a record in
        // progress, and any later record finds no owner.
        const std::lock_guard lock(mutex_);
        m_owner = nullptr;
    }

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        if (!m_owner)
            return;
        const auto since_epoch = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch());
        // The payload is a view with a length and need not end in a null byte, hence the explicit
        // size. The entry owns its strings, so it can outlive the message while it waits in the
        // event queue.
        LogEntry entry{QDateTime::fromMSecsSinceEpoch(since_epoch.count()).toString(QStringLiteral("HH:mm:ss")),
                       log::level_name(log::level_from_spdlog(msg.level)).toUpper(),
                       QString::fromUtf8(msg.payload.data(), static_cast<qsizetype>(msg.payload.size()))};
        Q_EMIT m_owner->logEntryReceived(entry);
    }
    void flush_() override {}

private:
    // Null once detached; read and written only under the sink's mutex after construction.
    UtilsBackend *m_owner;
};

UtilsBackend::UtilsBackend(UiAPI *ui, config::ConfigManager *configs, NotificationService *notifications,
                           QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_configs(configs)
    , m_notifications(notifications)
    , m_log_model(new LogListModel(this))
    , m_log_proxy(new LogFilterProxyModel(this))
    , m_sink(std::make_shared<Sink>(this))
    , m_autostart(platform::make_autostart(QString::fromLatin1(version::APP_NAME),
                                           QCoreApplication::applicationFilePath()))
    , m_desktop_shortcut(platform::make_desktop_shortcut(QCoreApplication::applicationFilePath(), paths::root()))
{
    // A queued connection stores its arguments by copy, which requires the type to be known to
    // Qt's meta-type system.
    qRegisterMetaType<LogEntry>();
    m_log_proxy->setSourceModel(m_log_model);
    // Queued, so rows are added from the event loop of the model's thread and not from the thread
    // that emits the record; a model must not change behind its views.
    connect(this, &UtilsBackend::logEntryReceived, m_log_model, &LogListModel::append, Qt::QueuedConnection);
    if (m_ui) {
        connect(m_ui, &UiAPI::settingsPageRegistered, this, &UtilsBackend::extraSettingsChanged);
        connect(m_ui, &UiAPI::shortcutsChanged, this, &UtilsBackend::shortcutsChanged);
    }
    // Any change of the configuration may have reordered or hidden shortcuts.
    if (m_configs)
        connect(m_configs, &config::ConfigManager::configChanged, this, &UtilsBackend::shortcutsChanged);
    if (m_notifications)
        connect(m_notifications, &NotificationService::notificationProvidersChanged, this,
                &UtilsBackend::notificationProvidersChanged);
    register_debug_provider();
    // Added after the connection above, so that the first record already has a receiver, and
    // before the licence is loaded, so that a read error there also reaches the in-app log.
    log::add_sink(m_sink);
    load_license();
}

UtilsBackend::~UtilsBackend()
{
    // First cut off new records, then detach, which waits for a record still being handled. In the
    // other order nothing would crash, but this way the sink is already out of the logger when it
    // loses its owner. Skipping detach could leave a sink that is still referenced pointing at a
    // destroyed backend.
    log::remove_sink(m_sink);
    m_sink->detach();
}

void UtilsBackend::set_autostart(std::unique_ptr<platform::Autostart> autostart)
{
    // Null is accepted: the autostart methods test the pointer and then answer false.
    m_autostart = std::move(autostart);
}

void UtilsBackend::set_desktop_shortcut(std::unique_ptr<platform::DesktopShortcut> shortcut)
{
    m_desktop_shortcut = std::move(shortcut);
}

void UtilsBackend::register_debug_provider()
{
    // Without a service the provider still exists, only with a null manager, so
    // debugNotificationProvider has an object to return.
    NotificationManager *manager = m_notifications ? m_notifications->manager() : nullptr;
    m_debug_provider = std::make_unique<NotificationProvider>(
        DEBUG_PROVIDER_ID, QCoreApplication::translate("NotificationProviders", "Debug Notification"),
        QStringLiteral("ic_fluent_code_20_regular"), true, manager);
}

void UtilsBackend::retranslate()
{
    // The old provider leaves the manager and is destroyed before its successor is built, because
    // both carry the same id. The signal comes last, so QML that reads the property again gets the
    // new object and drops its pointer to the deleted one.
    if (NotificationManager *manager = m_debug_provider ? m_debug_provider->manager() : nullptr)
        manager->unregister_provider(DEBUG_PROVIDER_ID);
    m_debug_provider.reset();
    register_debug_provider();
    Q_EMIT debugNotificationProviderChanged();
}

QObject *UtilsBackend::debugNotificationProvider() const
{
    return m_debug_provider.get();
}

void UtilsBackend::load_license()
{
    const QString path = paths::under_root(QStringLiteral("LICENSE"));
    if (!QFileInfo::exists(path)) {
        // A missing file and an unreadable one give different texts, and only the unreadable one
        // is logged as an error.
        m_license_text = QStringLiteral("License file not found.");
    } else {
        QString error;
        const std::optional<QByteArray> content = files::read_all(path, &error);
        if (content) {
            m_license_text = QString::fromUtf8(*content);
        } else {
            m_license_text = QStringLiteral("Error loading license.");
            log::error(QStringLiteral("Failed to load license: ") + error);
        }
    }
    Q_EMIT licenseLoaded();
}

QObject *UtilsBackend::logs() const
{
    return m_log_proxy;
}

QStringList UtilsBackend::shown_shortcut_ids() const
{
    // The raw configured list: it may name shortcuts that are not registered, and callers that
    // display it have to filter.
    return m_configs ? m_configs->get<QStringList>(QStringLiteral("preferences.shortcuts")) : QStringList();
}

QVariantList UtilsBackend::extraSettings() const
{
    if (!m_ui)
        return {};
    // A page icon that the bundled icon set lacks would leave its navigation entry blank.
    const QString icons = paths::under(paths::QML_PATH, QStringLiteral("TessUI/icons"));
    QVariantList pages;
    for (const QVariant &entry : m_ui->pages()) {
        // toMap yields a copy, so replacing the icon here leaves the page held by the UI API as it
        // was.
        QVariantMap page = entry.toMap();
        const QString icon = page.value(QStringLiteral("icon")).toString();
        if (!QFileInfo::exists(QDir(icons).filePath(icon + QStringLiteral(".svg"))))
            page.insert(QStringLiteral("icon"), UiAPI::DEFAULT_PAGE_ICON);
        pages.append(page);
    }
    return pages;
}

QVariantList UtilsBackend::shortcuts() const
{
    // Kept in a local because allShortcuts returns a new list on each call, and both iterators
    // below must belong to the same one.
    const QVariantList registered = allShortcuts();
    QVariantList shown;
    // The configured ids drive the loop, so their order wins and unregistered ones drop out: ids
    // [b, x, a] with a and b registered give [b, a].
    for (const QString &id : shown_shortcut_ids()) {
        const auto found = std::find_if(registered.cbegin(), registered.cend(), [&id](const QVariant &shortcut) {
            return shortcut.toMap().value(QStringLiteral("id")).toString() == id;
        });
        if (found != registered.cend())
            shown.append(*found);
    }
    return shown;
}

QVariantList UtilsBackend::availableShortcuts() const
{
    const QStringList shown = shown_shortcut_ids();
    QVariantList available;
    for (const QVariant &shortcut : allShortcuts()) {
        if (!shown.contains(shortcut.toMap().value(QStringLiteral("id")).toString()))
            available.append(shortcut);
    }
    return available;
}

QVariantList UtilsBackend::allShortcuts() const
{
    return m_ui ? m_ui->shortcuts() : QVariantList();
}

bool UtilsBackend::executeShortcut(const QString &shortcut_id)
{
    return m_ui && m_ui->invoke_shortcut(shortcut_id);
}

QStringList UtilsBackend::visible_shortcut_ids() const
{
    QStringList registered;
    for (const QVariant &shortcut : allShortcuts())
        registered.append(shortcut.toMap().value(QStringLiteral("id")).toString());
    QStringList visible;
    for (const QString &id : shown_shortcut_ids()) {
        if (registered.contains(id))
            visible.append(id);
    }
    return visible;
}

bool UtilsBackend::write_shortcut_ids(const QStringList &ids)
{
    // Callers must have checked m_configs, which is used here without a test. The result is false
    // when the configuration refuses the assignment.
    json::Json list = json::Json::array();
    for (const QString &id : ids)
        list.push_back(id.toStdString());
    return m_configs->assign(SHORTCUTS_KEY, list).ok();
}

bool UtilsBackend::setShortcutEnabled(const QString &shortcut_id, bool enabled)
{
    if (!m_configs)
        return false;
    // Checked before the list is read, so a locked key gives false even when the shortcut is
    // already in the requested state.
    if (m_configs->isKeyLocked(SHORTCUTS_KEY)) {
        log::warning(QStringLiteral("Attempt to modify locked config key: ") + SHORTCUTS_KEY + QStringLiteral(". Blocked."));
        return false;
    }
    QStringList ids = shown_shortcut_ids();
    const bool present = ids.contains(shortcut_id);
    // Already as requested: success without a write. The id is not compared with the registered
    // shortcuts, so an unknown one can be enabled too.
    if (enabled == present)
        return true;
    if (enabled)
        ids.append(shortcut_id);
    else
        ids.removeAll(shortcut_id);
    return write_shortcut_ids(ids);
}

bool UtilsBackend::moveShortcutTo(const QString &shortcut_id, int target_index)
{
    if (!m_configs || m_configs->isKeyLocked(SHORTCUTS_KEY))
        return false;
    // target_index counts only configured shortcuts that are also registered, so positions are
    // worked out on this list and then carried over to the full one.
    const QStringList visible = visible_shortcut_ids();
    const qsizetype source = visible.indexOf(shortcut_id);
    if (source < 0)
        return false;
    // The upper bound cannot be negative, because the id was found and the list therefore has at
    // least one element. With three visible shortcuts, 9 becomes 2 and -1 becomes 0.
    const qsizetype target = std::clamp<qsizetype>(target_index, 0, visible.size() - 1);
    if (target == source)
        return true;
    // Placed beside the shown id it lands on, so ids that are configured but not registered keep
    // their places among the others.
    QStringList ids = shown_shortcut_ids();
    ids.removeOne(shortcut_id);
    // Looked up after the removal, which may have shifted the neighbour. Moving right puts the id
    // behind its neighbour, moving left in front. With ids [a, x, b, c] and x unregistered, moving
    // a to 2 leaves [x, b, c], finds c at 2, steps to 3 and gives [x, b, c, a]; moving c to 0
    // gives [c, a, x, b].
    qsizetype position = ids.indexOf(visible.at(target));
    if (target > source)
        ++position;
    ids.insert(position, shortcut_id);
    return write_shortcut_ids(ids);
}

bool UtilsBackend::copyToClipboard(const QString &text)
{
    // The clipboard belongs to QGuiApplication; a process with a plain QCoreApplication fails the
    // cast and takes the error path.
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    QClipboard *clipboard = gui ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        log::error(QStringLiteral("Failed to copy to clipboard: no clipboard in this process"));
        return false;
    }
    clipboard->setText(text);
    return true;
}

bool UtilsBackend::autostartSupported() const
{
    return m_autostart && m_autostart->supported();
}

bool UtilsBackend::setAutostart(bool enabled)
{
    if (!m_autostart)
        return false;
    m_autostart->set_enabled(enabled);
    // Reads the state back instead of echoing the request, so a false after enabling means it did
    // not take effect, while after disabling false is the expected answer.
    return autostartEnabled();
}

bool UtilsBackend::autostartEnabled() const
{
    return autostartSupported() && m_autostart->is_enabled();
}

bool UtilsBackend::createDesktopShortcut()
{
    return m_desktop_shortcut && m_desktop_shortcut->create();
}

QVariantList UtilsBackend::notificationProviders() const
{
    // m_notifications is a QPointer and becomes null when the service is destroyed, so this test
    // and those in the methods below also cover a service that goes away first.
    return m_notifications ? m_notifications->notificationProviders() : QVariantList();
}

void UtilsBackend::setNotificationProviderEnabled(const QString &provider_id, bool enabled)
{
    if (m_notifications)
        m_notifications->setNotificationProviderEnabled(provider_id, enabled);
}

void UtilsBackend::setNotificationProviderSystemNotify(const QString &provider_id, bool use_system)
{
    if (m_notifications)
        m_notifications->setNotificationProviderSystemNotify(provider_id, use_system);
}

void UtilsBackend::setNotificationProviderAppNotify(const QString &provider_id, bool use_app)
{
    if (m_notifications)
        m_notifications->setNotificationProviderAppNotify(provider_id, use_app);
}

void UtilsBackend::setLevelSound(int level, const QString &sound)
{
    if (m_notifications)
        m_notifications->setLevelSound(level, sound);
}

QString UtilsBackend::getLevelSound(int level) const
{
    return m_notifications ? m_notifications->getLevelSound(level) : QString();
}

double UtilsBackend::getGlobalVolume() const
{
    return m_notifications ? m_notifications->getGlobalVolume() : 1.0;
}

void UtilsBackend::setGlobalVolume(double volume)
{
    if (m_notifications)
        m_notifications->setGlobalVolume(volume);
}

double UtilsBackend::getNotificationProviderVolume(const QString &) const
{
    // The provider id is ignored here and in the setter: all providers share one volume, so
    // setting it for one changes it for all.
    return m_notifications ? m_notifications->getNotificationVolume() : 1.0;
}

void UtilsBackend::setNotificationProviderVolume(const QString &, double volume)
{
    if (m_notifications)
        m_notifications->setNotificationVolume(volume);
}

bool UtilsBackend::getNotificationsEnabled() const
{
    // Without a service this answers true, unlike the other boolean queries here, which answer
    // false.
    return !m_notifications || m_notifications->getNotificationsEnabled();
}

void UtilsBackend::setNotificationsEnabled(bool enabled)
{
    if (m_notifications)
        m_notifications->setNotificationsEnabled(enabled);
}

QString UtilsBackend::getNotificationProviderLevelSound(const QString &provider_id, int level) const
{
    return m_notifications ? m_notifications->getNotificationProviderLevelSound(provider_id, level) : QString();
}

void UtilsBackend::setNotificationProviderLevelSound(const QString &provider_id, int level, const QString &sound)
{
    if (m_notifications)
        m_notifications->setNotificationProviderLevelSound(provider_id, level, sound);
}

QString UtilsBackend::getGlobalLevelSound(int level) const
{
    return m_notifications ? m_notifications->getGlobalLevelSound(level) : QString();
}

void UtilsBackend::setGlobalLevelSound(int level, const QString &sound)
{
    if (m_notifications)
        m_notifications->setGlobalLevelSound(level, sound);
}

void UtilsBackend::playNotificationSoundLevel(int level)
{
    if (m_notifications)
        m_notifications->playNotificationSoundLevel(level);
}

void UtilsBackend::playNotificationSound(const QString &provider_id, int level)
{
    if (m_notifications)
        m_notifications->playNotificationSound(provider_id, level);
}

bool UtilsBackend::selectNotificationSound(int level)
{
    return m_notifications && m_notifications->selectNotificationSound(level);
}

QList<LogEntry> UtilsBackend::get_log_snapshot(int limit) const
{
    return m_log_model->snapshot(limit);
}

void UtilsBackend::setLogFilterText(const QString &text)
{
    m_log_proxy->set_filter_text(text);
}

void UtilsBackend::setLogFilterLevel(const QString &level)
{
    m_log_proxy->set_filter_level(level);
}

// The try block spans the whole body, so an exception anywhere in it becomes [false, 0]. Files
// removed before the exception stay removed, although the result reports nothing freed.
QVariantList UtilsBackend::clearLogs()
try {
    const QString folder = paths::under(paths::LOGS_PATH);
    double freed_kib = 0;
    // The file the logger is writing stays on every system: removing an open file succeeds on
    // Linux and macOS, and every record after it would be lost.
    const QString current = log::current_log_file();
    // Canonical paths resolve symbolic links and relative parts, so both sides of the comparison
    // below name the file alike. The result is empty if the file does not exist, and then nothing
    // is skipped.
    const QString open_file = current.isEmpty() ? QString() : QFileInfo(current).canonicalFilePath();
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (!open_file.isEmpty() && file.canonicalFilePath() == open_file)
            continue;
        // Taken before the removal, as a deleted file no longer has a size to read.
        const qint64 size = file.size();
        QFile handle(file.absoluteFilePath());
        // A file that cannot be removed is passed over: it adds nothing to the total, and the call
        // still reports success.
        if (!handle.remove()) {
            log::debug(QStringLiteral("Permission denied: ") + file.fileName());
            continue;
        }
        freed_kib += static_cast<double>(size) / 1024.0;
    }
    // Rounds to two decimals by way of hundredths: 1234 bytes are about 1.2051 KiB, scaled to
    // 120.51, rounded to 121 and returned as 1.21.
    return {true, std::round(freed_kib * 100.0) / 100.0};
} catch (...) {
    log::error(QStringLiteral("Failed to clear logs: ") + exception_text(std::current_exception()), true);
    return {false, 0};
}

} // namespace velisto
