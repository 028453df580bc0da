#pragma once

#include "core/utils/json_value.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velisto {

// The YAML side of the exchange format, mapped onto the program's one JSON layer.
//
// Reading resolves plain scalars by the YAML 1.2 core schema (null, true/false, integers, floats);
// quoted scalars and everything else stay text. That keeps "8:00" a text (YAML 1.1 would turn it
// into the sexagesimal number 480) while "29700" is an integer and '"29700"' a text.
//
// Writing is block style, keys in the object's own order, non-ASCII written as is, and every text
// double-quoted when a plain scalar of it would not read back as that same text under YAML 1.1 or
// 1.2 (numbers such as 10:00:00 or 101, booleans such as yes/off, nulls such as ~).
class YamlJson
{
public:
    [[nodiscard]] static std::optional<json::Json> parse(const QByteArray &text, QString *error = nullptr);
    [[nodiscard]] static QByteArray write(const json::Json &document);

    // Whether a plain scalar with this text would be read as something other than text.
    [[nodiscard]] static bool reads_as_non_text(const QString &text);
};

} // namespace velisto
