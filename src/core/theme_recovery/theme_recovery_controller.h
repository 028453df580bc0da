#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AppWindowManager;

namespace velisto {

class ThemeManager;

// Turns a failed theme load into a rollback to the default theme and the theme-load error dialog.
// One failure is handled at a time: reports that arrive while one is handled are dropped, and the
// dialog is opened on the next turn of the event loop, after the loading code that reported the
// failure has returned. A failing default theme is reloaded once; after that its failures are only
// logged, so a broken default tree cannot keep the window reloading.
class ThemeRecoveryController : public QObject
{
    Q_OBJECT

public:
    ThemeRecoveryController(ThemeManager &themes, AppWindowManager &windows, QObject *parent = nullptr);

    [[nodiscard]] bool is_handling() const { return m_handling; }
    [[nodiscard]] bool is_dialog_scheduled() const { return m_dialog_scheduled; }

public Q_SLOTS:
    // The widgets window failed to load `failed_theme_id` (its themeLoadFailed).
    void handle_failure(const QString &failed_theme_id);
    // A themed component reported its own failure (AppCentral.reportThemeLoadFailure).
    void report_component_failure(const QString &source = {});

private:
    ThemeManager &m_themes;
    QPointer<AppWindowManager> m_windows;
    bool m_handling = false;
    bool m_dialog_scheduled = false;
    bool m_default_reloaded = false;
};

} // namespace velisto
