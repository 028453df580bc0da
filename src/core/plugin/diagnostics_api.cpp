/*
 * Copies the newest entries of the backend's log snapshot into plain maps that QML can read.
 */
#include "core/plugin/diagnostics_api.h"

#include "core/central/app_central.h"
#include "core/utils/services/utils_backend.h"

#include <algorithm>

namespace velisto {

QVariantList DiagnosticsAPI::get_logs(int limit) const
{
    // A limit of 500 becomes 200 and one of -5 becomes 0, which returns an empty list without
    // asking the backend.
    const int clamped = std::clamp(limit, 0, MAX_LOG_LIMIT);
    QVariantList lines;
    if (clamped == 0)
        return lines;
    for (const LogEntry &entry : app().utils_backend()->get_log_snapshot(clamped)) {
        lines.append(QVariantMap{{QStringLiteral("time"), entry.time},
                                 {QStringLiteral("level"), entry.level},
                                 {QStringLiteral("message"), entry.message}});
    }
    return lines;
}

} // namespace velisto
