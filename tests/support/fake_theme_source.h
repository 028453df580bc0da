#pragma once

#include "core/widgets/theme_source.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

// An interceptor that rewrites nothing and records the folders it was given.
class FakeThemeInterceptor : public velisto::ThemeFolderInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType) override { return url; }
    void set_theme(const QString &folder) override { folders.append(folder); }

    QStringList folders;
};

// A theme manager for widgets window tests: themes are ids with folders, a switch emits
// themeChanged at once, and every request is recorded.
class FakeThemeSource : public velisto::ThemeSource
{
    Q_OBJECT

public:
    using ThemeSource::ThemeSource;

    [[nodiscard]] QString current_theme() const override { return current; }
    [[nodiscard]] bool is_theme_path_valid(const QString &theme_id) const override;
    [[nodiscard]] QString theme_path(const QString &theme_id) const override { return folders.value(theme_id); }
    bool change_theme(const QString &theme_id) override;
    void announce_ready_to_reload() override { ++reload_announcements; }
    [[nodiscard]] std::unique_ptr<velisto::ThemeFolderInterceptor> create_interceptor() override;

    QString current;
    QMap<QString, QString> folders;
    QStringList changes;
    int reload_announcements = 0;
    FakeThemeInterceptor *interceptor = nullptr;
};
