/*
 * Attaches an in-memory sink to the logger for the lifetime of a LogCapture. Records arrive
 * through a writer thread, so reading and clearing flush first and touch the list afterwards.
 */
#include "core/utils/log_capture.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace velisto::log {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    QList<Record> take_copy()
    {
        const std::lock_guard lock(mutex_);
        return m_records;
    }
    void clear()
    {
        const std::lock_guard lock(mutex_);
        m_records.clear();
    }

protected:
    // The base class already holds mutex_ during this call; locking it again would deadlock. The
    // payload is only a view, so its text is copied into the record.
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        m_records.append({level_from_spdlog(msg.level),
                          QString::fromUtf8(msg.payload.data(), static_cast<qsizetype>(msg.payload.size()))});
    }
    void flush_() override {}

private:
    QList<Record> m_records;
};

LogCapture::LogCapture()
    : m_sink(std::make_shared<Sink>())
{
    // Records logged before the capture began may still be queued for the writer thread; they
    // must not show up in it.
    flush();
    add_sink(m_sink);
}

LogCapture::~LogCapture()
{
    flush();
    remove_sink(m_sink);
}

QList<Record> LogCapture::records()
{
    flush();
    return m_sink->take_copy();
}

QStringList LogCapture::messages(Level minimum)
{
    QStringList list;
    for (const Record &record : records()) {
        if (record.level >= minimum)
            list.append(record.message);
    }
    return list;
}

bool LogCapture::contains(const QString &message, Level minimum)
{
    // Matches a whole message, not part of one.
    return messages(minimum).contains(message);
}

void LogCapture::clear()
{
    flush();
    m_sink->clear();
}

} // namespace velisto::log
