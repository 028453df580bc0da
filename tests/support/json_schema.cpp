/*
 * Walks a schema and a value together and collects readable problems instead of stopping at the
 * first one. validate() starts check() at the root path "$", and check() calls itself for
 * references, object properties and array items, extending the path as it descends. All levels
 * append to the same list. Faults in the schema itself, such as an unknown keyword or a missing
 * definition, end the run through qFatal rather than being reported as problems of the value.
 */
#include "json_schema.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using velisto::json::Json;

namespace {

// Accepted but not evaluated by check(). "definitions" belongs here because its contents matter
// only when resolve() looks one up. A keyword newly implemented in check() must be added to
// CHECKED, or schemas using it end the run.
const QSet<QString> ANNOTATIONS{QStringLiteral("$schema"), QStringLiteral("$comment"), QStringLiteral("title"),
                                QStringLiteral("description"), QStringLiteral("examples"),
                                QStringLiteral("default"), QStringLiteral("definitions")};
const QSet<QString> CHECKED{QStringLiteral("type"),  QStringLiteral("properties"), QStringLiteral("required"),
                            QStringLiteral("items"), QStringLiteral("enum"),       QStringLiteral("const"),
                            QStringLiteral("pattern"), QStringLiteral("$ref")};

bool has_type(const Json &value, const std::string &type)
{
    if (type == "object")
        return value.is_object();
    if (type == "array")
        return value.is_array();
    if (type == "string")
        return value.is_string();
    if (type == "boolean")
        return value.is_boolean();
    if (type == "null")
        return value.is_null();
    if (type == "number")
        return value.is_number();
    // A float without a fractional part counts as an integer: 3.0 passes, 3.5 does not.
    if (type == "integer")
        return value.is_number_integer()
               || (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>());
    qFatal("JsonSchema: unknown type %s", type.c_str());
}

QString shown(const Json &value)
{
    return QString::fromUtf8(velisto::json::dump(value, -1));
}

// JSON equality with integers and floats of the same value equal, as the draft compares numbers.
bool same(const Json &a, const Json &b)
{
    if (a.is_number() && b.is_number())
        return a.get<double>() == b.get<double>();
    return a == b;
}

} // namespace

JsonSchema::JsonSchema(Json schema)
    : m_schema(std::move(schema))
{
}

QStringList JsonSchema::validate(const Json &value) const
{
    QStringList problems;
    check(m_schema, value, QStringLiteral("$"), problems);
    return problems;
}

// Turns "#/definitions/lesson" into a lookup of "lesson" in the root schema, even when the
// reference sits deep inside a subschema. The result refers into m_schema, so it lives as long as
// this object.
const Json &JsonSchema::resolve(const std::string &reference) const
{
    const std::string prefix = "#/definitions/";
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    if (reference.rfind(prefix, 0) != 0)
        qFatal("JsonSchema: unsupported reference %s", reference.c_str());
    const auto definitions = m_schema.find("definitions");
    if (definitions == m_schema.end() || !definitions->contains(reference.substr(prefix.size())))
        qFatal("JsonSchema: missing definition %s", reference.c_str());
    return definitions->at(reference.substr(prefix.size()));
}

void JsonSchema::check(const Json &schema, const Json &value, const QString &path, QStringList &problems) const
{
    // Done before the $ref branch returns, so an unsupported keyword beside a reference still ends
    // the run.
    for (const auto &[key, ignored] : schema.items()) {
        const QString name = QString::fromStdString(key);
        if (!ANNOTATIONS.contains(name) && !CHECKED.contains(name))
            qFatal("JsonSchema: keyword %s is not supported", key.c_str());
    }
    if (const auto reference = schema.find("$ref"); reference != schema.end()) {
        // The path stays the same because a reference changes the schema, not the position in the
        // value.
        check(resolve(reference->get<std::string>()), value, path, problems);
        return; // draft-07: siblings of $ref are ignored
    }
    if (const auto type = schema.find("type"); type != schema.end()) {
        bool matched = false;
        // A list of types, such as ["string", "null"], is satisfied by one match.
        if (type->is_array()) {
            for (const Json &one : *type)
                matched = matched || has_type(value, one.get<std::string>());
        } else {
            matched = has_type(value, type->get<std::string>());
        }
        if (!matched) {
            problems.append(QStringLiteral("%1: %2 is not of type %3").arg(path, shown(value), shown(*type)));
            // Further checks on a value of the wrong type would only add follow-up problems, so
            // one mismatch gives one message.
            return;
        }
    }
    if (const auto constant = schema.find("const"); constant != schema.end() && !same(*constant, value))
        problems.append(QStringLiteral("%1: %2 is not %3").arg(path, shown(value), shown(*constant)));
    if (const auto choices = schema.find("enum"); choices != schema.end()) {
        if (std::none_of(choices->begin(), choices->end(), [&](const Json &choice) { return same(choice, value); }))
            problems.append(QStringLiteral("%1: %2 is not one of %3").arg(path, shown(value), shown(*choices)));
    }
    // Values that are not strings pass this keyword; only "type" can reject them.
    if (const auto pattern = schema.find("pattern"); pattern != schema.end() && value.is_string()) {
        const QRegularExpression expression(QString::fromStdString(pattern->get<std::string>()));
        if (!expression.isValid())
            qFatal("JsonSchema: invalid pattern %s", pattern->get<std::string>().c_str());
        if (!expression.match(QString::fromStdString(value.get<std::string>())).hasMatch())
            problems.append(QStringLiteral("%1: %2 does not match %3").arg(path, shown(value), shown(*pattern)));
    }
    if (value.is_object()) {
        if (const auto required = schema.find("required"); required != schema.end()) {
            for (const Json &key : *required) {
                if (!value.contains(key.get<std::string>()))
                    problems.append(QStringLiteral("%1: the key %2 is missing").arg(path, shown(key)));
            }
        }
        // Properties absent from the value are skipped here, since "required" alone decides
        // whether they may be missing. Keys of the value that the schema does not list are
        // accepted.
        if (const auto properties = schema.find("properties"); properties != schema.end()) {
            for (const auto &[key, property] : properties->items()) {
                if (const auto found = value.find(key); found != value.end())
                    check(property, *found, path + QLatin1Char('.') + QString::fromStdString(key), problems);
            }
        }
    }
    if (value.is_array()) {
        if (const auto items = schema.find("items"); items != schema.end()) {
            if (!items->is_object())
                qFatal("JsonSchema: only a single schema for items is supported");
            // The index goes into the path, so the third element of "$.schedules" is reported as
            // "$.schedules[2]".
            for (std::size_t i = 0; i < value.size(); ++i)
                check(*items, value[i], QStringLiteral("%1[%2]").arg(path).arg(i), problems);
        }
    }
}
