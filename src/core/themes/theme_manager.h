#pragma once

#include "core/themes/theme_meta.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

class QThread;

namespace velisto::config {
class ConfigManager;
}
namespace velisto::platform {
class DesktopServices;
class FileDialogs;
} // namespace velisto::platform

namespace velisto {

class ThemeImportWorker;

// Ids of the themes an import brought: new ones (in the catalogue after the import, not before)
// first, then the updated ones (ids of the archive's manifests there before and after).
struct ThemeImportResult
{
    QStringList new_themes;
    QStringList updated_themes;
    QStringList all_imported;
};

// Owns the theme catalogue and the current theme (QML `VLThemeManager`). Switching goes through a
// 500 ms cool-down that coalesces rapid changes into the last one; every path that loses the chosen
// theme ends at the default theme; archives are imported on a worker thread each; external themes
// can be removed. The current id is kept in preferences.current_theme, and a lock on that key
// blocks every switch. The widgets window emits themeReadyToReload on this object when a reload
// may start.
class ThemeManager : public QObject
{
    Q_OBJECT
    /// A copy of the catalogue: one map per theme, built-ins first.
    Q_PROPERTY(QVariantList themes READ themes NOTIFY themeListChanged)
    /// Id of the theme in force; empty before the first load.
    Q_PROPERTY(QString currentTheme READ currentTheme NOTIFY themeChanged)

public:
    static constexpr int COOL_DOWN_MS = 500;
    static inline const QString THEME_KEY = QStringLiteral("preferences.current_theme");

    // `dialogs` and `desktop` may be null: the Qt implementations are used then. The themes folder
    // is `themes/` under the installation root as it is at construction.
    ThemeManager(config::ConfigManager &configs, platform::FileDialogs *dialogs,
                 platform::DesktopServices *desktop, QObject *parent = nullptr);
    ~ThemeManager() override;

    [[nodiscard]] const QString &themes_dir() const { return m_themes_dir; }
    [[nodiscard]] const QList<ThemeMeta> &catalogue() const { return m_catalogue; }
    // The first record with `id` in catalogue order, or null.
    [[nodiscard]] const ThemeMeta *find(const QString &id) const;
    [[nodiscard]] bool is_cooling_down() const { return m_cool_down.isActive(); }
    [[nodiscard]] const QString &pending_theme() const { return m_pending; }
    [[nodiscard]] qsizetype running_imports() const { return qsizetype(m_imports.size()); }
    [[nodiscard]] const ThemeImportResult &last_import_result() const { return m_last_import; }

    [[nodiscard]] QVariantList themes() const;
    [[nodiscard]] QString currentTheme() const { return m_current; }

public Q_SLOTS:
    // Scans, sets the current theme from the configuration (the default when it names no theme),
    // announces the list and the theme, and returns the catalogue.
    QVariantList load();
    [[nodiscard]] QString getAPIVersion() const { return APP_API_VERSION; }
    [[nodiscard]] QString getThemePath(const QString &theme_id) const;
    [[nodiscard]] QVariantMap getThemeById(const QString &theme_id) const;
    [[nodiscard]] QString getThemeType(const QString &theme_id) const;
    [[nodiscard]] bool isBuiltinTheme(const QString &theme_id) const;
    [[nodiscard]] bool isExternalTheme(const QString &theme_id) const;
    [[nodiscard]] bool isThemePathValid(const QString &theme_id) const;
    // True unless the id is unknown; applied at once, or when the cool-down ends.
    bool themeChange(const QString &theme_id);
    // After a load failure of `failed_theme_id` (empty: whatever is current): back to the default
    // theme, or a reload of it. False when the default cannot be put in force.
    bool rollback_to_default(const QString &failed_theme_id = {});
    // Asks for an archive; returns the conflicts to confirm (each with `zip_path`), or starts the
    // import when there are none.
    QVariantList importTheme();
    // The installed themes an archive would replace: its manifests' ids already in the catalogue,
    // and the folder it would install into when that holds another theme (`folder`, `existing_id`).
    QVariantList checkThemeConflicts(const QString &zip_path) const;
    // Starts an import without asking; false only for an empty path.
    bool importThemeWithPath(const QString &zip_path);
    bool openThemeFolder(const QString &theme_id);
    bool uninstallTheme(const QString &theme_id);

Q_SIGNALS:
    void themeChanged();
    void themeListChanged();
    void themeReadyToReload();
    void themeImportSucceeded();
    void themeImportFailed(const QString &message);

private:
    struct Import
    {
        QThread *thread;
        ThemeImportWorker *worker;
    };

    void scan();
    // False when nothing changed (locked key, or no valid theme to fall back to).
    bool apply(const QString &theme_id);
    void apply_pending();
    void finish_import(ThemeImportWorker *worker, bool ok, const QString &message_source, const QString &argument,
                       const QStringList &archive_ids);
    [[nodiscard]] QStringList catalogue_ids() const;

    config::ConfigManager &m_configs;
    std::unique_ptr<platform::FileDialogs> m_own_dialogs;
    std::unique_ptr<platform::DesktopServices> m_own_desktop;
    platform::FileDialogs *m_dialogs;
    platform::DesktopServices *m_desktop;
    QString m_themes_dir;

    QList<ThemeMeta> m_catalogue;
    QString m_current;
    QString m_pending;
    QTimer m_cool_down;
    std::vector<Import> m_imports;
    ThemeImportResult m_last_import;
};

} // namespace velisto
