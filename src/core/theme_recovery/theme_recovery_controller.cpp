/*
 * Reacts to theme load failures by rolling back to the default theme and then scheduling the error
 * dialog. Component reports are tied to the current theme and passed on to handle_failure()
 * through the event loop. The handling flag spans the rollback and the wait for the dialog.
 */
#include "core/theme_recovery/theme_recovery_controller.h"

#include "core/themes/theme_manager.h"
#include "core/utils/logger.h"
#include "core/windows/app_window_manager.h"

#include <QTimer>

namespace velisto {

ThemeRecoveryController::ThemeRecoveryController(ThemeManager &themes, AppWindowManager &windows, QObject *parent)
    : QObject(parent)
    , m_themes(themes)
    , m_windows(&windows)
{
}

void ThemeRecoveryController::handle_failure(const QString &failed_theme_id)
{
    // The default theme is already active, so a late report about another theme needs no rollback.
    if (m_themes.currentTheme() == DEFAULT_THEME_ID && failed_theme_id != DEFAULT_THEME_ID)
        return;
    if (m_handling)
        return;
    if (failed_theme_id == DEFAULT_THEME_ID) {
        if (m_default_reloaded) {
            log::error(QStringLiteral("Default theme failed to load again; not reloading it"));
            return;
        }
        m_default_reloaded = true;
    }
    // Set before the rollback, so that failures reported while it runs are dropped.
    m_handling = true;
    log::error(QStringLiteral("Theme '%1' failed to load; restoring default theme").arg(failed_theme_id));

    const bool recovered = m_themes.rollback_to_default(failed_theme_id);
    if (!recovered)
        log::error(QStringLiteral("Unable to recover from theme load failure"));

    if (m_dialog_scheduled)
        return;
    m_dialog_scheduled = true;
    // With this as context object, the callback is not run once the controller is destroyed.
    QTimer::singleShot(0, this, [this, failed_theme_id, recovered] {
        m_dialog_scheduled = false;
        if (m_windows)
            m_windows->open_theme_load_error(failed_theme_id, recovered);
        m_handling = false;
    });
}

void ThemeRecoveryController::report_component_failure(const QString &source)
{
    const QString failed = m_themes.currentTheme();
    log::error(QStringLiteral("Theme component failed to load for theme '%1'%2")
                   .arg(failed, source.isEmpty() ? QString() : QStringLiteral(": ") + source));
    if (m_handling)
        return;
    // The id is captured now, since the current theme may change before the call runs.
    QTimer::singleShot(0, this, [this, failed] { handle_failure(failed); });
}

} // namespace velisto
