/*
 * Loads the window host's catalogue for one locale while the translator is being constructed, so
 * is_loaded() is settled before anyone can install it.
 */
#include "tessui/tessui_translator.h"

#include "core/directories/paths.h"
#include "core/utils/logger.h"

TessUITranslator::TessUITranslator(const QLocale &locale, QObject *parent)
    : QTranslator(parent)
    , m_locale(locale)
{
    const QString folder = catalogue_folder();
    // A missing catalogue is not an error: it is logged at debug level and construction goes on.
    m_loaded = load(locale, QStringLiteral("tessui"), QStringLiteral("_"), folder);
    if (m_loaded)
        velisto::log::debug(QStringLiteral("TessUI translations loaded for ") + locale.name());
    else
        velisto::log::debug(QStringLiteral("No TessUI translations for %1 in %2").arg(locale.name(), folder));
}

QString TessUITranslator::catalogue_folder()
{
    return velisto::paths::under(velisto::paths::LOCALES_PATH);
}
