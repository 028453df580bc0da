#pragma once

#include "core/widgets/theme_source.h"

namespace velisto {

class ThemeManager;

// The program's ThemeManager as the widgets window follows it: its current theme, folders and
// switch, its themeChanged passed on, themeReadyToReload emitted on it, and a ThemeUrlInterceptor
// for each engine.
class ThemeManagerSource : public ThemeSource
{
    Q_OBJECT

public:
    explicit ThemeManagerSource(ThemeManager &themes, QObject *parent = nullptr);

    [[nodiscard]] QString current_theme() const override;
    [[nodiscard]] bool is_theme_path_valid(const QString &theme_id) const override;
    [[nodiscard]] QString theme_path(const QString &theme_id) const override;
    bool change_theme(const QString &theme_id) override;
    void announce_ready_to_reload() override;
    [[nodiscard]] std::unique_ptr<ThemeFolderInterceptor> create_interceptor() override;

private:
    ThemeManager &m_themes;
};

} // namespace velisto
