#pragma once

#include "core/utils/json_value.h"

#include <QByteArray>
#include <QString>

// A vltheme.json for the tests: the required keys with `id`, then `extra` merged in.
inline QByteArray theme_manifest(const QString &id, const velisto::json::Json &extra = velisto::json::Json::object())
{
    velisto::json::Json manifest = {{"id", velisto::json::std_str(id)},
                                    {"name", "Theme " + velisto::json::std_str(id)},
                                    {"version", "1.0"},
                                    {"api_version", "*"},
                                    {"author", "Tester"}};
    for (const auto &[key, value] : extra.items())
        manifest[key] = value;
    return velisto::json::dump(manifest);
}
