#pragma once

#include "tessui/tessui_enums.h"

#include <QList>
#include <QObject>
#include <QWindow>

// The one theme manager of the process, shared by every window host. It decides whether TessUI
// windows are light or dark (chosen, or following the system), tells QML through its properties,
// and styles the native frames of the windows in `windows` to match.
class TessUIThemeManager : public QObject
{
    Q_OBJECT
    /// The chosen mode; Auto follows the system.
    Q_PROPERTY(TessUI::Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    /// Whether windows are drawn dark now (the chosen mode resolved against the system).
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    /// Whether the system itself is in dark mode.
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)

public:
    // The process-wide instance, created on first use and owned by the application object.
    [[nodiscard]] static TessUIThemeManager *instance();

    [[nodiscard]] TessUI::Theme theme() const { return m_theme; }
    Q_INVOKABLE void setTheme(TessUI::Theme theme);
    [[nodiscard]] bool dark() const;
    [[nodiscard]] bool systemDark() const { return m_system_dark; }

    // Native handles of the windows whose frames follow the theme, in the order they were added.
    [[nodiscard]] const QList<WId> &windows() const { return m_windows; }
    // Adds a handle (once) and styles its frame at once.
    void add_window(WId handle);
    // Removes every occurrence of the handle; returns how many there were.
    qsizetype remove_window(WId handle);

    // Reads the system's colour scheme again and updates `systemDark` (and `dark` under Auto).
    void refresh_system_theme();
    // Styles the frame of one window for the current mode (after the system re-created it).
    void restyle_window(WId handle) const;

    // End-of-run clean-up: forgets every styled window and stops following the system. Safe to
    // call more than once; only the first call does anything.
    void clean_up();
    [[nodiscard]] bool is_cleaned_up() const { return m_cleaned_up; }

    // The system's colour scheme as this Qt version can tell it.
    [[nodiscard]] static bool read_system_dark();

Q_SIGNALS:
    void themeChanged();
    void darkChanged();
    void systemDarkChanged();
    void windowsChanged();
    void cleanedUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TessUIThemeManager(QObject *parent = nullptr);
    void follow_system();
    void apply(bool was_dark);

    TessUI::Theme m_theme = TessUI::Theme::Auto;
    bool m_system_dark = false;
    bool m_cleaned_up = false;
    QList<WId> m_windows;
    QList<QMetaObject::Connection> m_system_connections;
};
