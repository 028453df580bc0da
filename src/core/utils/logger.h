#pragma once

#include <QString>

#include <memory>

namespace spdlog::sinks {
class sink;
}

// The program's one logger. Five levels: debug, info, success (between info and warning), warning
// and error. Console output goes to stderr; file output and the in-app view are extra sinks.
namespace velisto::log {

enum class Level { Debug, Info, Success, Warning, Error };

void debug(const QString &message);
void info(const QString &message);
void success(const QString &message);
void warning(const QString &message);
// With `with_trace` the record carries the current stack trace (for caught failures).
void error(const QString &message, bool with_trace = false);
void write(Level level, const QString &message);

// While muted every record is dropped before it is formatted (the fuzzing harnesses, whose
// millions of rejected inputs would otherwise flood stderr and slow every run).
void set_muted(bool muted);

// Extra outputs (the file output, the in-app log view). Sinks see records at every level; the
// level of a record is readable through level_from_spdlog.
void add_sink(const std::shared_ptr<spdlog::sinks::sink> &sink);
void remove_sink(const std::shared_ptr<spdlog::sinks::sink> &sink);
[[nodiscard]] Level level_from_spdlog(int spdlog_level);
[[nodiscard]] QString level_name(Level level);

// File output: records from now on also go to `<directory>/Velisto-{time}.log`, a new file each
// time the current one would pass 1 MB, files older than seven days deleted (log_file_sink.h).
// Replaces an earlier file output. Returns the path pattern of the files.
QString enable_file_output(const QString &directory);
void disable_file_output();
[[nodiscard]] bool file_output_enabled();
// The file currently written, empty without file output.
[[nodiscard]] QString current_log_file();

// Blocks until records queued before the call have reached every sink (tests and shutdown).
void flush();

} // namespace velisto::log
