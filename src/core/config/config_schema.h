#pragma once

#include "core/utils/json_value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// The schema layer under every configuration record: a record is a list of named fields, each with
// a value type, a default and a required flag. Validation maps stored JSON onto the declared types
// with the program's lenient conversions (numeric strings, 0/1 booleans) and returns a normalised
// copy in declared key order, or throws ValidationError naming the offending dotted path.
//
// The same layer describes the main configuration tree (config_sections.h) and the settings models
// that plugins register; ConfigBaseModel (config_base_model.h) is the live node built on a Schema.
// Every write checks its value with the same rules as the load, so nothing is stored that the next
// start would refuse.
namespace velisto::config {

using velisto::json::Json;

struct Schema;

enum class Kind {
    String,
    Integer,
    Float,
    Boolean,
    Any,    // any JSON value, kept as it is
    Enum,   // a string from `enum_values`
    Record, // a nested record described by `record`
    List,   // a list whose items have type `item`
    Map,    // a map from string (or integer, see `integer_keys`) to values of type `item`
};

struct TypeSpec
{
    Kind kind = Kind::Any;
    bool nullable = false;
    QStringList enum_values;
    const Schema *record = nullptr;
    std::shared_ptr<const TypeSpec> item;
    // Map keys that are integers in [first, second]; JSON keys are always strings, so they are
    // read leniently and stored in canonical decimal form ("02" becomes "2").
    std::optional<std::pair<qint64, qint64>> integer_keys;
    // The values an Integer accepts, both ends included.
    qint64 lowest = std::numeric_limits<qint32>::min();
    qint64 highest = std::numeric_limits<qint32>::max();
};

// Builders, so schemas read like the tables that describe them.
namespace types {
[[nodiscard]] TypeSpec string();
// Integers are 32-bit unless a range is given: what QML's int holds, and what minutes, seconds and
// pixels can be multiplied up to milliseconds without overflow.
[[nodiscard]] TypeSpec integer();
[[nodiscard]] TypeSpec integer(qint64 lowest, qint64 highest);
[[nodiscard]] TypeSpec floating();
[[nodiscard]] TypeSpec boolean();
[[nodiscard]] TypeSpec any();
[[nodiscard]] TypeSpec enumeration(const QStringList &values);
[[nodiscard]] TypeSpec record(const Schema &schema);
[[nodiscard]] TypeSpec list_of(const TypeSpec &item);
[[nodiscard]] TypeSpec map_of(const TypeSpec &item);
[[nodiscard]] TypeSpec int_map_of(const TypeSpec &item, qint64 lowest, qint64 highest);
[[nodiscard]] TypeSpec nullable(TypeSpec type);
} // namespace types

struct Field
{
    QString name;
    TypeSpec type;
    // The value a missing key takes. For a record field a null default means the record's own
    // defaults (see defaults()).
    Json default_value;
    bool required = false;
};

struct Schema
{
    QString name; // the record's type name, used in messages
    std::vector<Field> fields;
    // Open records keep undeclared keys (after the declared ones); others drop them at validation.
    bool open = false;
    // Runs on a copy of the stored object before its fields are validated (legacy key removal).
    std::function<void(Json &object)> prepare = {};

    [[nodiscard]] const Field *field(const QString &field_name) const;
};

class ValidationError : public std::runtime_error
{
public:
    explicit ValidationError(const QString &message);
    [[nodiscard]] QString message() const;
};

// The complete default object of a record, in declared order.
[[nodiscard]] Json defaults(const Schema &schema);
// The default of one field (a record field's default is its record's defaults).
[[nodiscard]] Json field_default(const Field &field);

// Validates `input` against a type or a record; `where` is the dotted path used in error messages.
// Throws ValidationError. validate() on a field's type is also the check of a single value written
// to that field: it refuses exactly what loading the file would refuse.
[[nodiscard]] Json validate(const TypeSpec &type, const Json &input, const QString &where);
[[nodiscard]] Json validate_record(const Schema &schema, const Json &input, const QString &where);
// validate() without the exception: the normalised value, or nothing with the reason in `error`.
[[nodiscard]] std::optional<Json> checked(const TypeSpec &type, const Json &input, QString *error = nullptr);

// Joins a dotted path and a key ("" + "app" = "app", "interactions" + "hide" = "interactions.hide").
[[nodiscard]] QString join_path(const QString &path, const QString &key);

} // namespace velisto::config
