#pragma once

#include <QObject>
#include <QQmlAbstractUrlInterceptor>
#include <QString>

#include <memory>

namespace velisto {

// The URL interceptor that points the themable QML files at the current theme's folder.
class ThemeFolderInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    // The current theme's folder; empty to stop rewriting.
    virtual void set_theme(const QString &folder) = 0;
};

// What the widgets window needs of the theme manager: the current theme, its folder, a switch to
// another theme, the change signal, the reload announcement (themeReadyToReload, which the window
// sends on the manager's behalf) and the interceptor for the window's engine.
class ThemeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual QString current_theme() const = 0;
    [[nodiscard]] virtual bool is_theme_path_valid(const QString &theme_id) const = 0;
    // The theme's folder, or empty.
    [[nodiscard]] virtual QString theme_path(const QString &theme_id) const = 0;
    virtual bool change_theme(const QString &theme_id) = 0;
    // Emits the manager's themeReadyToReload: the QML re-creates its themed components.
    virtual void announce_ready_to_reload() = 0;
    // A new interceptor for one engine; null when themes redirect nothing.
    [[nodiscard]] virtual std::unique_ptr<ThemeFolderInterceptor> create_interceptor() = 0;

Q_SIGNALS:
    // The current theme changed (or was reloaded).
    void themeChanged();
};

} // namespace velisto
