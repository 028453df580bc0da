#pragma once

#include "core/utils/json_value.h"

#include <QString>
#include <QVariantMap>

namespace velisto {

// The built-in default theme: the fallback of every failure path and the default of
// preferences.current_theme.
inline const QString DEFAULT_THEME_ID = QStringLiteral("com.velisto.default");
// The theme interface version of the program, against which a theme's api_version is tested.
inline const QString APP_API_VERSION = QStringLiteral("2.0.0");

// One theme of the catalogue: the keys QML receives (id, name, description, version, api_version,
// author, preview, color, _type, _path, _compatible), and for external themes every further key of
// their manifest, unchanged.
class ThemeMeta
{
public:
    static inline const QString BUILTIN = QStringLiteral("builtin");
    static inline const QString EXTERNAL = QStringLiteral("external");

    ThemeMeta() = default;
    explicit ThemeMeta(json::Json fields)
        : m_fields(std::move(fields))
    {
    }

    [[nodiscard]] const json::Json &fields() const { return m_fields; }
    [[nodiscard]] QString id() const { return text("id"); }
    [[nodiscard]] QString name() const { return text("name"); }
    [[nodiscard]] QString version() const { return text("version"); }
    [[nodiscard]] QString api_version() const { return text("api_version"); }
    [[nodiscard]] QString type() const { return text("_type"); }
    [[nodiscard]] QString path() const { return text("_path"); }
    [[nodiscard]] bool is_builtin() const { return type() == BUILTIN; }
    [[nodiscard]] bool is_compatible() const { return json::bool_or(m_fields, "_compatible", false); }

    [[nodiscard]] QVariantMap to_variant() const;

private:
    [[nodiscard]] QString text(const char *key) const { return json::string_or(m_fields, key); }

    json::Json m_fields = json::Json::object();
};

} // namespace velisto
