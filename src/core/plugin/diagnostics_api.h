#pragma once

#include "core/plugin/base_api.h"

#include <QVariantList>

namespace velisto {

// The in-app log lines.
class DiagnosticsAPI : public BaseAPI
{
    Q_OBJECT

public:
    static constexpr int MAX_LOG_LIMIT = 200;

    using BaseAPI::BaseAPI;

    // At most `limit` (clamped to 0..MAX_LOG_LIMIT) of the newest lines, oldest first, each
    // {time, level, message}.
    Q_INVOKABLE QVariantList get_logs(int limit = MAX_LOG_LIMIT) const;
};

} // namespace velisto
