#pragma once

#include "core/utils/json_value.h"

#include <QStringList>

// Checks JSON values against a JSON Schema (draft-07) that uses only the keywords of the CSES
// schema: `type`, `properties`, `required`, `items`, `enum`, `const`, `pattern` (searched, not
// anchored, as the draft says), `$ref` into "#/definitions/...", and the annotations. A schema
// with any other keyword ends the test run, so a schema this does not cover is never passed by
// accident.
class JsonSchema
{
public:
    explicit JsonSchema(velisto::json::Json schema);

    // The problems found, each starting with the path of the value ("$.schedules[2].enable_day");
    // empty when the value is valid.
    [[nodiscard]] QStringList validate(const velisto::json::Json &value) const;

private:
    void check(const velisto::json::Json &schema, const velisto::json::Json &value, const QString &path,
               QStringList &problems) const;
    [[nodiscard]] const velisto::json::Json &resolve(const std::string &reference) const;

    velisto::json::Json m_schema;
};
