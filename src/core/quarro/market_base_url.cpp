/*
 * Cleans the stored market URL first and tests it for emptiness afterwards, so a setting of only
 * blanks or slashes, such as " // ", also falls back to the default.
 */
#include "core/quarro/market_base_url.h"

#include "core/config/config_defaults.h"
#include "core/config/config_manager.h"

namespace velisto {

namespace {

QString without_trailing_slashes(QString url)
{
    url = url.trimmed();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

QString market_window_base_url(const config::ConfigManager *configs)
{
    const QString stored
        = configs ? without_trailing_slashes(configs->get<QString>(QStringLiteral("network.quarro_url"))) : QString();
    return stored.isEmpty() ? without_trailing_slashes(QString::fromUtf8(config::DEFAULT_MARKET_URL)) : stored;
}

} // namespace velisto
