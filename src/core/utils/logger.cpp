#include "core/utils/logger.h"

#include "core/utils/log_file_sink.h"

#include <spdlog/async.h>
#include <spdlog/async_logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define VELISTO_HAS_EXECINFO 1
#endif

namespace velisto::log {

namespace {

// spdlog has no level between info and warn, so the program's five levels are laid on its lower
// five in order; the level names printed are the program's own (flag %*).
spdlog::level::level_enum to_spdlog(Level level)
{
    switch (level) {
    case Level::Debug:
        return spdlog::level::trace;
    case Level::Info:
        return spdlog::level::debug;
    case Level::Success:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    }
    return spdlog::level::debug;
}

class LevelNameFlag final : public spdlog::custom_flag_formatter
{
    static void append_spaces(spdlog::memory_buf_t &dest, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            dest.push_back(' ');
    }

public:
    void format(const spdlog::details::log_msg &msg, const std::tm &, spdlog::memory_buf_t &dest) override
    {
        const QByteArray name = level_name(level_from_spdlog(msg.level)).toUpper().toLatin1();
        // Custom flags get the padding of the pattern ("%-8*") but must apply it themselves.
        const auto size = static_cast<size_t>(name.size());
        const size_t padding = padinfo_.enabled() && padinfo_.width_ > size ? padinfo_.width_ - size : 0;
        using Side = spdlog::details::padding_info::pad_side;
        const size_t before = padinfo_.side_ == Side::left ? padding : padinfo_.side_ == Side::center ? padding / 2 : 0;
        append_spaces(dest, before);
        dest.append(name.constData(), name.constData() + name.size());
        append_spaces(dest, padding - before);
    }
    [[nodiscard]] std::unique_ptr<custom_flag_formatter> clone() const override
    {
        return std::make_unique<LevelNameFlag>();
    }
};

// The writer thread handles records and flush requests in order, so when it reaches the flush
// posted by flush() every earlier record has reached every sink. This sink counts the flushes the
// writer has done; flush() waits for its own ticket. Only flush() and error() post flushes (no
// automatic flush level), so tickets and completed flushes match one to one.
class FlushBarrier final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    quint64 post(spdlog::logger &target)
    {
        const std::lock_guard lock(m_post_mutex);
        const quint64 ticket = ++m_requested;
        target.flush();
        return ticket;
    }

    void wait(quint64 ticket)
    {
        std::unique_lock lock(m_done_mutex);
        m_done.wait_for(lock, std::chrono::seconds(5), [&] { return m_completed >= ticket; });
    }

protected:
    void sink_it_(const spdlog::details::log_msg &) override {}
    void flush_() override
    {
        {
            const std::lock_guard lock(m_done_mutex);
            ++m_completed;
        }
        m_done.notify_all();
    }

private:
    std::mutex m_post_mutex;
    quint64 m_requested = 0;
    std::mutex m_done_mutex;
    std::condition_variable m_done;
    quint64 m_completed = 0;
};

// Records waiting for the writer thread. Every slot is built (a few hundred bytes each) when the
// logger starts, so the queue stays short: a burst beyond it makes the callers wait (the overflow
// policy blocks), it loses nothing.
constexpr std::size_t QUEUED_RECORDS = 1024;

// The sinks are never destroyed: records still queued when the process exits are written by the
// writer thread while static objects are being torn down, and must find their sinks alive.
FlushBarrier &barrier()
{
    static auto *const sink = new FlushBarrier();
    return *sink;
}

// Sinks come and go while the writer thread runs; the distributing sink guards its list.
spdlog::sinks::dist_sink_mt &outputs()
{
    static auto *const sink = new spdlog::sinks::dist_sink_mt(std::vector<spdlog::sink_ptr>{
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>(),
        std::shared_ptr<FlushBarrier>(&barrier(), [](auto *) {})});
    return *sink;
}

std::unique_ptr<spdlog::formatter> make_formatter()
{
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<LevelNameFlag>('*').set_pattern("%Y-%m-%d %H:%M:%S.%e | %-8* | %v");
    return formatter;
}

std::shared_ptr<spdlog::logger> make_logger()
{
    spdlog::init_thread_pool(QUEUED_RECORDS, 1);
    static const auto dist = std::shared_ptr<spdlog::sinks::dist_sink_mt>(&outputs(), [](auto *) {});
    auto logger = std::make_shared<spdlog::async_logger>("velisto", spdlog::sinks_init_list{dist},
                                                         spdlog::thread_pool(),
                                                         spdlog::async_overflow_policy::block);
    logger->set_formatter(make_formatter());
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::off);
    return logger;
}

spdlog::logger &logger()
{
    static const std::shared_ptr<spdlog::logger> instance = make_logger();
    return *instance;
}

struct FileOutput
{
    std::mutex mutex;
    std::shared_ptr<LogFileSink> sink;
};

FileOutput &file_output()
{
    static FileOutput output;
    return output;
}

std::atomic_bool muted{false};

QString stack_trace()
{
#ifdef VELISTO_HAS_EXECINFO
    void *frames[48];
    const int count = backtrace(frames, 48);
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    QStringList lines;
    for (int i = 2; i < count; ++i)
        lines << QStringLiteral("  at %1").arg(QString::fromLocal8Bit(symbols[i]));
    free(symbols);
    return lines.join(QLatin1Char('\n'));
#else
    return {};
#endif
}

} // namespace

void write(Level level, const QString &message)
{
    if (muted.load(std::memory_order_relaxed))
        return;
    logger().log(to_spdlog(level), message.toStdString());
}

void debug(const QString &message) { write(Level::Debug, message); }
void info(const QString &message) { write(Level::Info, message); }
void success(const QString &message) { write(Level::Success, message); }
void warning(const QString &message) { write(Level::Warning, message); }

void set_muted(bool value)
{
    muted.store(value, std::memory_order_relaxed);
}

void error(const QString &message, bool with_trace)
{
    if (muted.load(std::memory_order_relaxed))
        return;
    const QString trace = with_trace ? stack_trace() : QString();
    write(Level::Error, trace.isEmpty() ? message : message + QLatin1Char('\n') + trace);
    // Errors reach the disk at once (without waiting for them here).
    barrier().post(logger());
}

void add_sink(const std::shared_ptr<spdlog::sinks::sink> &sink)
{
    logger();
    sink->set_formatter(make_formatter());
    outputs().add_sink(sink);
}

void remove_sink(const std::shared_ptr<spdlog::sinks::sink> &sink)
{
    outputs().remove_sink(sink);
}

Level level_from_spdlog(int spdlog_level)
{
    switch (spdlog_level) {
    case spdlog::level::trace:
        return Level::Debug;
    case spdlog::level::debug:
        return Level::Info;
    case spdlog::level::info:
        return Level::Success;
    case spdlog::level::warn:
        return Level::Warning;
    default:
        return Level::Error;
    }
}

QString level_name(Level level)
{
    switch (level) {
    case Level::Debug:
        return QStringLiteral("debug");
    case Level::Info:
        return QStringLiteral("info");
    case Level::Success:
        return QStringLiteral("success");
    case Level::Warning:
        return QStringLiteral("warning");
    case Level::Error:
        return QStringLiteral("error");
    }
    return QStringLiteral("info");
}

QString enable_file_output(const QString &directory)
{
    disable_file_output();
    LogFileSink::Settings settings;
    settings.directory = directory;
    auto sink = std::make_shared<LogFileSink>(std::move(settings));
    const QString pattern = sink->path_pattern();
    {
        FileOutput &output = file_output();
        std::lock_guard<std::mutex> lock(output.mutex);
        output.sink = sink;
    }
    add_sink(sink);
    return pattern;
}

void disable_file_output()
{
    std::shared_ptr<LogFileSink> sink;
    {
        FileOutput &output = file_output();
        std::lock_guard<std::mutex> lock(output.mutex);
        sink = std::move(output.sink);
    }
    if (!sink)
        return;
    // Records logged before this call still reach the file.
    flush();
    remove_sink(sink);
}

bool file_output_enabled()
{
    FileOutput &output = file_output();
    std::lock_guard<std::mutex> lock(output.mutex);
    return output.sink != nullptr;
}

QString current_log_file()
{
    std::shared_ptr<LogFileSink> sink;
    {
        FileOutput &output = file_output();
        std::lock_guard<std::mutex> lock(output.mutex);
        sink = output.sink;
    }
    return sink ? sink->current_file() : QString();
}

void flush()
{
    barrier().wait(barrier().post(logger()));
}

} // namespace velisto::log
