#pragma once

#include "core/utils/json_value.h"

#include <QString>

// Reads a JSON file of the shared corpus (a path relative to it, e.g. "pep440/versions_valid.json").
// A missing or unreadable table ends the test run: a silently empty table would pass every test.
[[nodiscard]] velisto::json::Json corpusJson(const QString &relative);

// A row name that QTest prints readably: control and non-ASCII characters become '?'.
[[nodiscard]] QByteArray printableRowName(const QString &text);
