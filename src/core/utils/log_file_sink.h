#pragma once

#include <spdlog/sinks/base_sink.h>

#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>
#include <mutex>

namespace velisto::log {

// The log file output. Records go to `<directory>/Velisto-<time>.log`, where <time> is the moment
// the file was opened. A record that would take the file past `max_size` bytes goes to a new file
// instead, and every time a file is opened, files of the same name pattern whose last change is
// older than `max_age_seconds` are deleted. Records are written unbuffered, so a crash loses
// nothing that was handed over; the writer is the logger's background thread, never the caller.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    struct Settings
    {
        QString directory;
        qint64 max_size = 1000 * 1000;             // "1 MB"
        qint64 max_age_seconds = 7 * 24 * 60 * 60; // "7 days"
        // Source of the time stamps in file names and of "now" for the age limit; the program's
        // clock when empty.
        std::function<QDateTime()> now;
    };

    explicit LogFileSink(Settings settings);
    ~LogFileSink() override;

    // "Velisto-{time}.log": the file name pattern, with the placeholder for the time stamp.
    [[nodiscard]] static QString file_pattern();
    [[nodiscard]] QString path_pattern() const;
    // The file records currently go to (empty when it could not be opened).
    [[nodiscard]] QString current_file();

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    [[nodiscard]] QDateTime current_time() const;
    void open_new_file();
    void remove_expired_files();

    Settings m_settings;
    QFile m_file;
    qint64 m_size = 0;
    bool m_failure_reported = false;
};

} // namespace velisto::log
