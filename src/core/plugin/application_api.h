#pragma once

#include "core/plugin/base_api.h"

#include <QVariantMap>

namespace velisto {

// Information about the running application, and its restart.
class ApplicationAPI : public BaseAPI
{
    Q_OBJECT

public:
    using BaseAPI::BaseAPI;

    // {name, version, channel, pluginApiVersion, platform}.
    Q_INVOKABLE QVariantMap get_info() const;
    Q_INVOKABLE void restart();

    // System name, release, version and architecture on one line.
    [[nodiscard]] static QString platform_description();
};

} // namespace velisto
