/*
 * Keeps a theme table in memory for tests, logging each switch request and signalling actual
 * changes.
 */
#include "fake_theme_source.h"

#include <QFileInfo>

bool FakeThemeSource::is_theme_path_valid(const QString &theme_id) const
{
    const QString folder = folders.value(theme_id);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool FakeThemeSource::change_theme(const QString &theme_id)
{
    // Logged before the comparison, so asking for the current theme is recorded although nothing
    // is emitted.
    changes.append(theme_id);
    if (theme_id == current)
        return true;
    current = theme_id;
    Q_EMIT themeChanged();
    return true;
}

std::unique_ptr<velisto::ThemeFolderInterceptor> FakeThemeSource::create_interceptor()
{
    auto made = std::make_unique<FakeThemeInterceptor>();
    // Non-owning: valid only while the caller keeps the returned object.
    interceptor = made.get();
    return made;
}
