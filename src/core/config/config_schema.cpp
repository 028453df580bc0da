/*
 * Describes value types as small TypeSpec trees and walks JSON against them. validate() branches
 * on the kind and calls itself for list items and map values; for a record it goes to
 * validate_record(), which comes back to validate() for the declared fields it finds and takes
 * field_default() for optional ones that are absent. A mismatch leaves this recursion as a
 * ValidationError raised in fail(), so a caller gets a complete normalised value or none.
 * checked() turns that exception into an empty result.
 */
#include "core/config/config_schema.h"

namespace velisto::config {

namespace types {

namespace {
TypeSpec of(Kind kind)
{
    TypeSpec type;
    type.kind = kind;
    return type;
}
} // namespace

TypeSpec string() { return of(Kind::String); }
TypeSpec integer() { return of(Kind::Integer); }
TypeSpec floating() { return of(Kind::Float); }
TypeSpec boolean() { return of(Kind::Boolean); }
TypeSpec any() { return of(Kind::Any); }

TypeSpec integer(qint64 lowest, qint64 highest)
{
    TypeSpec type = of(Kind::Integer);
    type.lowest = lowest;
    type.highest = highest;
    return type;
}

TypeSpec enumeration(const QStringList &values)
{
    TypeSpec type = of(Kind::Enum);
    type.enum_values = values;
    return type;
}

// Keeps the address of `schema`, not a copy, so the schema must outlive this TypeSpec and its
// copies. A function-local static does; a temporary would leave the pointer dangling.
TypeSpec record(const Schema &schema)
{
    TypeSpec type = of(Kind::Record);
    type.record = &schema;
    return type;
}

TypeSpec list_of(const TypeSpec &item)
{
    TypeSpec type = of(Kind::List);
    // TypeSpec cannot contain itself by value, hence the pointer. Copies of the list type share
    // this one const item.
    type.item = std::make_shared<const TypeSpec>(item);
    return type;
}

TypeSpec map_of(const TypeSpec &item)
{
    TypeSpec type = of(Kind::Map);
    type.item = std::make_shared<const TypeSpec>(item);
    return type;
}

TypeSpec int_map_of(const TypeSpec &item, qint64 lowest, qint64 highest)
{
    TypeSpec type = map_of(item);
    type.integer_keys = std::make_pair(lowest, highest);
    return type;
}

TypeSpec nullable(TypeSpec type)
{
    type.nullable = true;
    return type;
}

} // namespace types

const Field *Schema::field(const QString &field_name) const
{
    for (const Field &candidate : fields) {
        if (candidate.name == field_name)
            return &candidate;
    }
    return nullptr;
}

ValidationError::ValidationError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString ValidationError::message() const
{
    return QString::fromStdString(what());
}

QString join_path(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

Json defaults(const Schema &schema)
{
    Json object = Json::object();
    for (const Field &field : schema.fields)
        object[json::std_str(field.name)] = field_default(field);
    return object;
}

Json field_default(const Field &field)
{
    // The recursion with defaults() fills nested records. A nullable record with a null default
    // stays null, and a non-null default is returned as it is. A record that contained itself
    // through such fields would never finish.
    if (field.type.kind == Kind::Record && field.default_value.is_null() && !field.type.nullable)
        return defaults(*field.type.record);
    return field.default_value;
}

namespace {

QString shown(const Json &value)
{
    QString text = QString::fromUtf8(json::dump(value, -1));
    // Text of exactly 60 characters passes unchanged; 61 or more becomes 57 characters plus three
    // dots, 60 again.
    if (text.size() > 60)
        text = text.left(57) + QStringLiteral("...");
    return text;
}

[[noreturn]] void fail(const QString &where, const QString &problem)
{
    throw ValidationError(where.isEmpty() ? problem : where + QStringLiteral(": ") + problem);
}

QString kind_name(Kind kind)
{
    switch (kind) {
    case Kind::String:
        return QStringLiteral("a string");
    case Kind::Integer:
        return QStringLiteral("an integer");
    case Kind::Float:
        return QStringLiteral("a number");
    case Kind::Boolean:
        return QStringLiteral("a boolean");
    case Kind::Any:
        return QStringLiteral("a JSON value");
    case Kind::Enum:
        return QStringLiteral("one of its names");
    case Kind::Record:
    case Kind::Map:
        return QStringLiteral("an object");
    case Kind::List:
        return QStringLiteral("a list");
    }
    return QStringLiteral("a value");
}

[[noreturn]] void wrong_type(const TypeSpec &type, const Json &input, const QString &where)
{
    fail(where, QStringLiteral("expected %1, got %2").arg(kind_name(type.kind), shown(input)));
}

// Without integer_keys the key passes through untouched. With the range 0 to 3, "02" is read as 2
// and returned as "2", while "7" fails with "key 7 is outside 0 to 3".
QString map_key(const TypeSpec &type, const std::string &key, const QString &where)
{
    const QString text = QString::fromStdString(key);
    if (!type.integer_keys)
        return text;
    const auto number = json::to_int(Json(key));
    if (!number)
        fail(where, QStringLiteral("key \"%1\" is not an integer").arg(text));
    const auto [lowest, highest] = *type.integer_keys;
    if (*number < lowest || *number > highest)
        fail(where, QStringLiteral("key %1 is outside %2 to %3").arg(*number).arg(lowest).arg(highest));
    return QString::number(*number);
}

} // namespace

Json validate(const TypeSpec &type, const Json &input, const QString &where)
{
    // Null is settled before the switch, so the conversions below never see it. Any accepts it
    // even when not marked nullable.
    if (input.is_null()) {
        if (type.nullable || type.kind == Kind::Any)
            return nullptr;
        fail(where, QStringLiteral("expected %1, got null").arg(kind_name(type.kind)));
    }
    switch (type.kind) {
    case Kind::String:
        if (!input.is_string())
            wrong_type(type, input, where);
        return input;
    case Kind::Integer:
        if (const auto number = json::to_int(input, type.lowest, type.highest))
            return *number;
        // Chooses the message for a value the bounded conversion refused. With the default 32-bit
        // range, 3000000000 is reported as outside the range, while "abc" reaches wrong_type().
        // That function does not return, so control cannot fall into the Float case.
        if (json::is_whole_number(input) || json::to_int(input))
            fail(where, QStringLiteral("%1 is outside %2 to %3").arg(shown(input)).arg(type.lowest).arg(type.highest));
        wrong_type(type, input, where);
    case Kind::Float:
        if (const auto number = json::to_float(input))
            return *number;
        wrong_type(type, input, where);
    case Kind::Boolean:
        if (const auto flag = json::to_bool(input))
            return *flag;
        wrong_type(type, input, where);
    case Kind::Any:
        return input;
    case Kind::Enum:
        if (input.is_string() && type.enum_values.contains(json::qstr(input)))
            return input;
        fail(where, QStringLiteral("%1 is not one of %2").arg(shown(input), type.enum_values.join(QStringLiteral(", "))));
    case Kind::Record:
        return validate_record(*type.record, input, where);
    case Kind::List: {
        if (!input.is_array())
            wrong_type(type, input, where);
        Json list = Json::array();
        // Each item's index joins the path, as in "preferences.shortcuts[2]". The first bad item
        // abandons the whole list.
        for (size_t i = 0; i < input.size(); ++i)
            list.push_back(validate(*type.item, input[i], QStringLiteral("%1[%2]").arg(where).arg(i)));
        return list;
    }
    case Kind::Map: {
        if (!input.is_object())
            wrong_type(type, input, where);
        Json map = Json::object();
        for (auto it = input.begin(); it != input.end(); ++it) {
            const QString key = map_key(type, it.key(), where);
            // Keys that normalise to the same text, such as "2" and "02" under integer_keys, share
            // one slot, and the one met later overwrites the earlier.
            map[json::std_str(key)] = validate(*type.item, it.value(), join_path(where, key));
        }
        return map;
    }
    }
    return input;
}

// Starts from an empty path, so a scalar's message has no prefix. `error` is left untouched on
// success, and exceptions other than ValidationError pass through.
std::optional<Json> checked(const TypeSpec &type, const Json &input, QString *error)
{
    try {
        return validate(type, input, {});
    } catch (const ValidationError &e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
}

Json validate_record(const Schema &schema, const Json &input, const QString &where)
{
    if (!input.is_object())
        fail(where, QStringLiteral("expected an object for %1, got %2").arg(schema.name, shown(input)));
    // `prepare` may change the object, so it works on this copy and the caller's input stays as it
    // was.
    Json source = input;
    if (schema.prepare)
        schema.prepare(source);

    Json result = Json::object();
    for (const Field &field : schema.fields) {
        const std::string key = json::std_str(field.name);
        // A stored null counts as found: it goes to validate() and fails unless the type allows
        // null. Only an absent key takes the default, which is inserted without being validated.
        const auto found = source.find(key);
        if (found != source.end())
            result[key] = validate(field.type, *found, join_path(where, field.name));
        else if (field.required)
            fail(join_path(where, field.name), QStringLiteral("field required"));
        else
            result[key] = field_default(field);
    }
    // Undeclared keys are copied unchecked. They come from `source`, not `input`, so a key removed
    // by `prepare` does not return.
    if (schema.open) {
        for (auto it = source.begin(); it != source.end(); ++it) {
            if (!schema.field(QString::fromStdString(it.key())))
                result[it.key()] = it.value();
        }
    }
    return result;
}

} // namespace velisto::config
