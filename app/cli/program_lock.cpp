/*
 * Takes the single-instance lock for a command and hands the guard to the caller, who keeps it for
 * as long as the work lasts.
 */
#include "program_lock.h"

#include <QVariantMap>

std::unique_ptr<velisto::SingleInstanceGuard> hold_program_lock(CliIo &io, const QString &command,
                                                                const QString &why)
{
    auto guard = std::make_unique<velisto::SingleInstanceGuard>(velisto::SingleInstanceGuard::configured_lock_name());
    if (guard->try_acquire(0))
        return guard;
    const QVariantMap holder = guard->get_lock_info().toMap();
    io.err << "velisto-cli " << command << ": Velisto is running";
    // The process number is printed only when the lock information contains one.
    if (holder.contains(QStringLiteral("pid")))
        io.err << " (process " << holder.value(QStringLiteral("pid")).toLongLong() << ')';
    io.err << "; quit it first, " << why << '\n';
    return nullptr;
}
