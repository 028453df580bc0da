#include "core/utils/services/utils_backend.h"

#include "core/directories/paths.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"
#include "core/utils/services/log_filter_proxy_model.h"

#include <spdlog/sinks/base_sink.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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

UtilsBackend::UtilsBackend(QObject *parent)
    : QObject(parent)
    , m_log_model(new LogListModel(this))
    , m_log_proxy(new LogFilterProxyModel(this))
    , m_sink(std::make_shared<Sink>(this))
{
    qRegisterMetaType<LogEntry>();
    m_log_proxy->setSourceModel(m_log_model);
    connect(this, &UtilsBackend::logEntryReceived, m_log_model, &LogListModel::append, Qt::QueuedConnection);
    log::add_sink(m_sink);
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
