/*
 * Gives plugins a snapshot of the application's identity and passes a restart request on to the
 * application object.
 */
#include "core/plugin/application_api.h"

#include "core/central/app_central.h"
#include "core/plugin/plugin_api.h"
#include "version.h"

#include <QSysInfo>

namespace velisto {

QVariantMap ApplicationAPI::get_info() const
{
    return {
        {QStringLiteral("name"), QString::fromLatin1(version::APP_NAME)},
        {QStringLiteral("version"), QString::fromLatin1(version::APP_VERSION)},
        {QStringLiteral("channel"), QString::fromLatin1(version::VERSION_TYPE)},
        {QStringLiteral("pluginApiVersion"), PLUGIN_API_VERSION},
        {QStringLiteral("platform"), platform_description()},
    };
}

void ApplicationAPI::restart()
{
    app().restart();
}

QString ApplicationAPI::platform_description()
{
    // The product name may itself contain spaces, so the line is for reading, not for splitting:
    // "linux", "6.1.0", "Debian GNU/Linux 12" and "x86_64" give "linux 6.1.0 Debian GNU/Linux 12
    // x86_64".
    return QStringList{QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::prettyProductName(),
                       QSysInfo::currentCpuArchitecture()}
        .join(QLatin1Char(' '));
}

} // namespace velisto
