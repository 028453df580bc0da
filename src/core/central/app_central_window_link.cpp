/*
 * Hands window code's requests to the one AppCentral behind the WindowCentral interface and
 * returns its answers unchanged. Nothing is cached or checked on the way, so each answer is as
 * current as AppCentral's own. Only a reference is held, so the AppCentral must outlive this link.
 */
#include "core/central/app_central_window_link.h"

#include "core/central/app_central.h"
#include "core/updater/updater_bridge.h"
#include "core/utils/services/utils_backend.h"

AppCentralWindowLink::AppCentralWindowLink(velisto::AppCentral &central, QObject *parent)
    : WindowCentral(parent)
    , m_central(central)
{
    // Connects signal to signal: windows listen to this link alone and need not know AppCentral's
    // type.
    connect(&m_central, &velisto::AppCentral::retranslate, this, &WindowCentral::retranslate);
}

void AppCentralWindowLink::setup_qml_context(TessUIWindow *window)
{
    m_central.setup_qml_context(window);
}

bool AppCentralWindowLink::has_today_class_swaps() const
{
    return m_central.has_today_class_swaps();
}

void AppCentralWindowLink::resolve_class_swap_restore(bool discard)
{
    m_central.resolve_class_swap_restore(discard);
}

void AppCentralWindowLink::request_restart()
{
    m_central.restart();
}

velisto::config::ConfigManager *AppCentralWindowLink::configs() const
{
    return m_central.configs();
}

QObject *AppCentralWindowLink::qml_central()
{
    // The address of the referenced object, so never null; it stays owned by its creator.
    return &m_central;
}

QObject *AppCentralWindowLink::utils_backend() const
{
    return m_central.utils_backend();
}

QObject *AppCentralWindowLink::updater_bridge() const
{
    return m_central.updater_bridge();
}

velisto::WidgetListModel *AppCentralWindowLink::widgets_model() const
{
    return m_central.widgets_model();
}

velisto::ThemeSource *AppCentralWindowLink::theme_source() const
{
    return m_central.theme_source();
}
