/*
 * Relays a theme source's change signal as changed() with the theme id read at that moment, and
 * answers current() from the same source, whose guarded pointer turns null when the source is
 * destroyed.
 */
#include "core/plugin/theme_api.h"

#include "core/central/app_central.h"
#include "core/widgets/theme_source.h"

namespace velisto {

ThemeAPI::ThemeAPI(PluginAPI &api, QObject *parent)
    : BaseAPI(api, parent)
{
    set_theme_source(app().theme_source());
}

void ThemeAPI::set_theme_source(ThemeSource *source)
{
    // A replaced source that is still alive would otherwise keep triggering changed() here.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        connect(source, &ThemeSource::themeChanged, this, [this] { Q_EMIT changed(current()); });
}

QString ThemeAPI::current() const
{
    return m_source ? m_source->current_theme() : QString();
}

} // namespace velisto
