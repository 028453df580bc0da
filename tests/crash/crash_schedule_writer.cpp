// Saves a schedule through ScheduleManager over and over, for scripts/crash-saves to kill at a
// random moment. Save n gives the first subject the name "Save n" and a teacher of n % 512 letters,
// so the file's size changes with every save. After each save a line "saved n" or "failed n" is
// written to stdout (unbuffered).
//
// Usage: crash_schedule_writer ROOT NAME FIRST [LAST]
// Exit status: 0 when every save succeeded, 1 when one failed, 2 for bad usage.

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/schedule/schedule_manager.h"

#include <QCoreApplication>

#include <cstdio>
#include <limits>
#include <unistd.h>

namespace {

void report(const char *outcome, qint64 n)
{
    const QByteArray line = QByteArray(outcome) + ' ' + QByteArray::number(n) + '\n';
    // write(2) directly: a line in a stdio buffer would die with the process and hide a save.
    if (::write(STDOUT_FILENO, line.constData(), static_cast<size_t>(line.size())) < 0)
        std::perror("write");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool first_ok = false;
    bool last_ok = true;
    const qint64 first = args.value(2).toLongLong(&first_ok);
    const qint64 last = args.size() > 3 ? args[3].toLongLong(&last_ok) : std::numeric_limits<qint64>::max();
    if (args.size() < 3 || args.size() > 4 || !first_ok || !last_ok || first < 0) {
        std::fputs("Usage: crash_schedule_writer ROOT NAME FIRST [LAST]\n", stderr);
        return 2;
    }
    velisto::paths::set_root(args[0]);

    // The configuration is never loaded, so nothing writes configs.json.
    velisto::config::ConfigManager configs(velisto::paths::under(velisto::paths::CONFIGS_PATH));
    velisto::ScheduleManager manager(configs, nullptr, nullptr);
    manager.load(args[1]);
    if (manager.schedule().subjects.isEmpty()) {
        std::fputs("crash_schedule_writer: the schedule has no subject to change\n", stderr);
        return 2;
    }

    int status = 0;
    for (qint64 n = first; n <= last; ++n) {
        velisto::ScheduleData schedule = manager.schedule_for_change();
        schedule.subjects.first().name = QStringLiteral("Save %1").arg(n);
        schedule.subjects.first().teacher = QString(static_cast<qsizetype>(n % 512), QLatin1Char('t'));
        const bool saved = manager.modify(schedule) && manager.save();
        report(saved ? "saved" : "failed", n);
        if (!saved)
            status = 1;
    }
    return status;
}
