#include "core/utils/services/utils_backend.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/plugin/ui_api.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"
#include "core/utils/services/log_filter_proxy_model.h"

#include <spdlog/sinks/base_sink.h>

#include <QDateTime>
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
        const std::lock_guard lock(mutex_);
        m_owner = nullptr;
    }

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        if (!m_owner)
            return;
        const auto since_epoch = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch());
        LogEntry entry{QDateTime::fromMSecsSinceEpoch(since_epoch.count()).toString(QStringLiteral("HH:mm:ss")),
                       log::level_name(log::level_from_spdlog(msg.level)).toUpper(),
                       QString::fromUtf8(msg.payload.data(), static_cast<qsizetype>(msg.payload.size()))};
        Q_EMIT m_owner->logEntryReceived(entry);
    }
    void flush_() override {}

private:
    UtilsBackend *m_owner;
};

UtilsBackend::UtilsBackend(UiAPI *ui, config::ConfigManager *configs, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_configs(configs)
    , m_log_model(new LogListModel(this))
    , m_log_proxy(new LogFilterProxyModel(this))
    , m_sink(std::make_shared<Sink>(this))
{
    qRegisterMetaType<LogEntry>();
    m_log_proxy->setSourceModel(m_log_model);
    connect(this, &UtilsBackend::logEntryReceived, m_log_model, &LogListModel::append, Qt::QueuedConnection);
    log::add_sink(m_sink);
    if (m_ui)
        connect(m_ui, &UiAPI::shortcutsChanged, this, &UtilsBackend::shortcutsChanged);
    // Any change of the configuration may have reordered or hidden shortcuts.
    if (m_configs)
        connect(m_configs, &config::ConfigManager::configChanged, this, &UtilsBackend::shortcutsChanged);
}

UtilsBackend::~UtilsBackend()
{
    log::remove_sink(m_sink);
    m_sink->detach();
}

QObject *UtilsBackend::logs() const
{
    return m_log_proxy;
}

QStringList UtilsBackend::shown_shortcut_ids() const
{
    return m_configs ? m_configs->get<QStringList>(QStringLiteral("preferences.shortcuts")) : QStringList();
}

QVariantList UtilsBackend::shortcuts() const
{
    const QVariantList registered = allShortcuts();
    QVariantList shown;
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

QVariantList UtilsBackend::clearLogs()
try {
    const QString folder = paths::under(paths::LOGS_PATH);
    double freed_kib = 0;
    // The file the logger is writing stays on every system: removing an open file succeeds on
    // Linux and macOS, and every record after it would be lost.
    const QString current = log::current_log_file();
    const QString open_file = current.isEmpty() ? QString() : QFileInfo(current).canonicalFilePath();
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (!open_file.isEmpty() && file.canonicalFilePath() == open_file)
            continue;
        const qint64 size = file.size();
        QFile handle(file.absoluteFilePath());
        if (!handle.remove()) {
            log::debug(QStringLiteral("Permission denied: ") + file.fileName());
            continue;
        }
        freed_kib += static_cast<double>(size) / 1024.0;
    }
    return {true, std::round(freed_kib * 100.0) / 100.0};
} catch (...) {
    log::error(QStringLiteral("Failed to clear logs: ") + exception_text(std::current_exception()), true);
    return {false, 0};
}

} // namespace velisto
