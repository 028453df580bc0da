/*
 * Builds one list of theme records from two sources, the built-in table and the subfolders of the
 * external themes folder. scan_themes takes the built-in records first and appends what
 * read_external returns for each subfolder. Both sources end in the same JSON shape, in which the
 * keys starting with an underscore are set here and not taken from a manifest. Compatibility is
 * only recorded: an incompatible theme stays in the list with `_compatible` false.
 */
#include "core/themes/theme_loader.h"

#include "core/directories/paths.h"
#include "core/utils/logger.h"
#include "core/utils/version_requirement.h"
#include "themes/builtin_themes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace velisto {

namespace {

// The required keys are texts: any other value, even one that is not empty, would give the record
// an empty id, name or version.
bool is_present_text(const json::Json &value)
{
    // The type test has to come first, since get_ref does not convert and may be used as a string
    // reference only on a string value.
    return value.is_string() && !value.get_ref<const std::string &>().empty();
}

json::Json file_url_or_null(const QString &path)
{
    // A folder or a missing file gives null, so a record holds a preview URL only if the file was
    // there during the scan.
    return QFileInfo(path).isFile() ? json::Json(json::std_str(QUrl::fromLocalFile(path).toString())) : json::Json();
}

std::optional<json::Json> read_manifest(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // The size is tested before readAll, so an oversized file is never loaded into memory. A file
    // of exactly 1048576 bytes still passes.
    if (file.size() > ThemeLoader::MAX_MANIFEST_SIZE) {
        *error = QStringLiteral("the manifest is larger than %1 bytes").arg(ThemeLoader::MAX_MANIFEST_SIZE);
        return std::nullopt;
    }
    std::optional<json::Json> manifest = json::parse(file.readAll(), error);
    // Texts such as [] or 3 are valid JSON but have no keys to look up, so they are turned down
    // here with an error of their own.
    if (manifest && !manifest->is_object()) {
        *error = QStringLiteral("the manifest is not a JSON object");
        return std::nullopt;
    }
    return manifest;
}

} // namespace

QList<ThemeMeta> ThemeLoader::scan_themes(const QString &external_path)
{
    QList<ThemeMeta> catalogue = builtin_records();
    const QString external_folder = external_path.isEmpty() ? paths::under(paths::THEMES_PATH) : external_path;

    log::info(QStringLiteral("Scanning external themes: %1").arg(external_folder));
    QDir().mkpath(external_folder);
    // Only direct subfolders are candidates. A loose file in the themes folder, or a theme nested
    // one level deeper, is not picked up.
    const QFileInfoList entries = QDir(external_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString theme_dir = entry.absoluteFilePath();
        log::info(QStringLiteral("Found external theme directory: %1").arg(theme_dir));
        if (auto meta = read_external(theme_dir))
            catalogue.append(std::move(*meta));
    }
    log::info(QStringLiteral("Total themes loaded: %1").arg(catalogue.size()));
    return catalogue;
}

QList<ThemeMeta> ThemeLoader::builtin_records()
{
    log::info(QStringLiteral("Loading built-in themes"));
    QList<ThemeMeta> records;
    for (const themes::BuiltinTheme &theme : themes::builtin_themes()) {
        json::Json fields = json::Json::object();
        fields["id"] = theme.id;
        // The translated text itself is stored, so a change of language reaches these names only
        // with the next scan.
        fields["name"] = json::std_str(QCoreApplication::translate("Theme", theme.name));
        fields["description"] = json::std_str(QCoreApplication::translate("Theme", theme.description));
        fields["version"] = themes::BUILTIN_VERSION;
        fields["api_version"] = themes::BUILTIN_API_VERSION;
        fields["author"] = themes::BUILTIN_AUTHOR;
        // The key is set to null first, so it is present in the record of a theme without a
        // preview too.
        fields["preview"] = nullptr;
        if (theme.preview) {
            const QString preview = paths::under(themes::PREVIEWS_PATH, QString::fromLatin1(theme.preview));
            fields["preview"] = file_url_or_null(preview);
            // A missing preview costs the theme only its picture: it is logged and the record is
            // still added.
            if (fields["preview"].is_null())
                log::warning(QStringLiteral("Preview file does not exist: %1").arg(preview));
        }
        fields["color"] = theme.color;
        fields["_type"] = json::std_str(ThemeMeta::BUILTIN);
        fields["_path"] = json::std_str(paths::under_root(QString::fromLatin1(theme.folder)));
        fields["_compatible"] = is_compatible(QString::fromLatin1(themes::BUILTIN_API_VERSION));
        records.append(ThemeMeta(std::move(fields)));
    }
    return records;
}

std::optional<ThemeMeta> ThemeLoader::read_external(const QString &theme_dir)
{
    const QString manifest_path = QDir(theme_dir).filePath(MANIFEST);
    // A folder without a manifest is passed over silently, whereas one with a broken manifest is
    // logged below.
    if (!QFileInfo(manifest_path).isFile())
        return std::nullopt;

    QString error;
    const std::optional<json::Json> manifest = read_manifest(manifest_path, &error);
    if (!manifest) {
        log::error(QStringLiteral("Failed to load theme meta: %1: %2").arg(theme_dir, error), true);
        return std::nullopt;
    }

    for (const QString &key : REQUIRED_KEYS) {
        const auto found = manifest->find(json::std_str(key));
        // The first key that fails rejects the theme, so the log names one key even when several
        // are missing.
        if (found == manifest->end() || !is_present_text(*found)) {
            log::warning(QStringLiteral("Theme meta missing '%1': %2").arg(key, theme_dir));
            return std::nullopt;
        }
    }

    // The record starts as a copy of the whole manifest, which keeps additional keys. The
    // underscore keys are written afterwards, so a manifest that brings its own `_type` or `_path`
    // does not keep it.
    json::Json fields = *manifest;
    fields["_type"] = json::std_str(ThemeMeta::EXTERNAL);
    fields["_path"] = json::std_str(QDir(theme_dir).absolutePath());
    const QString preview = json::string_or(fields, "preview");
    // A relative preview is resolved against the theme's folder: "img/p.png" in /themes/x becomes
    // the URL of /themes/x/img/p.png.
    fields["preview"] = preview.isEmpty() ? json::Json() : file_url_or_null(QDir(theme_dir).filePath(preview));
    fields["_compatible"] = is_compatible(json::string_or(fields, "api_version"));
    return ThemeMeta(std::move(fields));
}

bool ThemeLoader::is_compatible(const QString &api_version)
{
    const QString requirement = api_version.trimmed();
    if (requirement.isEmpty() || requirement == QLatin1String("*"))
        return true;
    QString error;
    const std::optional<bool> result = VersionRequirement::satisfies(APP_API_VERSION, requirement, &error);
    // This tests whether there is an answer at all, not whether it is false. A requirement that
    // cannot be evaluated counts as incompatible, while a plain "not satisfied" is returned by the
    // last line.
    if (!result) {
        log::debug(QStringLiteral("Version check failed. Theme requirement: %1, Host version: %2. Error: %3")
                       .arg(api_version, APP_API_VERSION, error));
        return false;
    }
    return *result;
}

} // namespace velisto
