/*
 * Converts between YAML text and the JSON tree by walking nodes recursively in either direction.
 * Parsing loads the document with yaml-cpp, then copies its nodes under a node budget and a depth
 * limit, trying null, boolean and number on a plain scalar before settling for text. Writing feeds
 * an emitter and asks reads_as_non_text whether a key or string needs quotes. That test reuses the
 * reader's own resolver, so a change to the resolver changes the quoting with it.
 */
#include "core/convertor/yaml_json.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace velisto {

using json::Json;

namespace {

// Aliases let a few lines of YAML name the same subtree over and over; turned into plain JSON they
// would be copied every time. A schedule has a few thousand nodes at most.
constexpr qsizetype NODE_BUDGET = 250'000;

// The full form of the tag written as !!str in a document.
const QString STR_TAG = QStringLiteral("tag:yaml.org,2002:str");

// The size is passed explicitly, so a zero byte inside the text does not cut it short.
QString text_of(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An empty plain scalar, as in "key:" with nothing after it, is null too. Other spellings such as
// "nULL" stay text.
bool is_core_null(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("~") || text == QLatin1String("null")
        || text == QLatin1String("Null") || text == QLatin1String("NULL");
}

// Three spellings for either value; "yes", "on" or "tRUE" give no result and end up as text.
std::optional<bool> core_bool(const QString &text)
{
    static const QStringList truthy{QStringLiteral("true"), QStringLiteral("True"), QStringLiteral("TRUE")};
    static const QStringList falsy{QStringLiteral("false"), QStringLiteral("False"), QStringLiteral("FALSE")};
    if (truthy.contains(text))
        return true;
    if (falsy.contains(text))
        return false;
    return std::nullopt;
}

// Integers and floats of the YAML 1.2 core schema; non-finite floats stay text.
std::optional<Json> core_number(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[-+]?[0-9]+$"));
    static const QRegularExpression octal(QStringLiteral("^0o[0-7]+$"));
    static const QRegularExpression hex(QStringLiteral("^0x[0-9a-fA-F]+$"));
    static const QRegularExpression real(QStringLiteral("^[-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?$"));
    bool ok = false;
    // The prefix decides the base: 0o17 is 15, 0x1F is 31, and 017 is plain decimal 17, because
    // the core schema has no octal form with a bare leading zero.
    if (decimal.match(text).hasMatch()) {
        const qint64 number = text.toLongLong(&ok, 10);
        if (ok)
            return Json(number);
    } else if (octal.match(text).hasMatch()) {
        const qint64 number = text.mid(2).toLongLong(&ok, 8);
        if (ok)
            return Json(number);
    } else if (hex.match(text).hasMatch()) {
        const qint64 number = text.mid(2).toLongLong(&ok, 16);
        if (ok)
            return Json(number);
    }
    // A decimal integer too large for 64 bits also arrives here and becomes a double, so
    // 9223372036854775808 stays a number with less precision. Octal and hexadecimal values that do
    // not fit match neither pattern and remain text, as does 1e999, which has no finite double.
    if (decimal.match(text).hasMatch() || real.match(text).hasMatch()) {
        const double number = text.toDouble(&ok);
        if (ok && std::isfinite(number))
            return Json(number);
    }
    return std::nullopt;
}

Json resolve_plain(const QString &text)
{
    if (is_core_null(text))
        return nullptr;
    if (const auto flag = core_bool(text))
        return *flag;
    if (auto number = core_number(text))
        return *number;
    return json::std_str(text);
}

// A type of its own so that parse can give the same message when yaml-cpp's depth guard stops
// first.
class TooDeep : public std::runtime_error
{
public:
    TooDeep()
        : std::runtime_error(json::std_str(json::too_deep_text()))
    {
    }
};

// `depth` counts the collections around `node`; an alias to a collection it sits in would nest for
// ever and ends here too.
Json to_json(const YAML::Node &node, qsizetype &budget, int depth)
{
    // The budget is shared by reference over the whole walk, so a subtree reached through ten
    // aliases is charged ten times.
    if (--budget < 0)
        throw std::runtime_error("document too large (aliases expand beyond the node limit)");
    // Only collections add a level. The depth is passed by value, so siblings do not add up: a
    // long flat list stays one level deep.
    if (node.IsSequence() || node.IsMap()) {
        if (++depth > json::MAX_DEPTH)
            throw TooDeep();
    }
    switch (node.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null:
        return nullptr;
    case YAML::NodeType::Scalar: {
        const QString tag = text_of(node.Tag());
        const QString text = text_of(node.Scalar());
        // yaml-cpp gives quoted scalars the tag "!" and untagged plain ones "?". The string tag
        // has to be tested before the general prefix below, which would match it as well and turn
        // !!str 5 into a number.
        if (tag == QLatin1String("!") || tag == STR_TAG)
            return json::std_str(text);
        // Other standard tags do not force a type: !!int 5 gives 5 because the text reads as an
        // integer, and !!int abc stays text.
        if (tag == QLatin1String("?") || tag.startsWith(QLatin1String("tag:yaml.org,2002:")))
            return resolve_plain(text);
        return json::std_str(text);
    }
    case YAML::NodeType::Sequence: {
        Json list = Json::array();
        for (const YAML::Node &item : node)
            list.push_back(to_json(item, budget, depth));
        return list;
    }
    case YAML::NodeType::Map: {
        Json object = Json::object();
        for (const auto &pair : node) {
            if (!pair.first.IsScalar() && !pair.first.IsNull())
                throw std::runtime_error("mapping keys must be plain values");
            // Keys skip the scalar resolution, so 1 and true become the keys "1" and "true", and a
            // null key becomes the empty string. When a key is repeated, the later value replaces
            // the earlier one.
            object[pair.first.IsNull() ? std::string() : pair.first.Scalar()] = to_json(pair.second, budget, depth);
        }
        return object;
    }
    }
    return nullptr;
}

void write_text(YAML::Emitter &out, const std::string &text)
{
    // The quoting applies to the next scalar only. "10:00:00" gets quotes here, while for "Maths"
    // the choice is left to the emitter.
    if (YamlJson::reads_as_non_text(text_of(text)))
        out << YAML::DoubleQuoted;
    out << text;
}

void write_node(YAML::Emitter &out, const Json &value)
{
    if (value.is_object()) {
        if (value.empty()) {
            // Block style has no way to show an empty mapping, so it is written as {}; the empty
            // list below becomes [] for the same reason.
            out << YAML::Flow << YAML::BeginMap << YAML::EndMap;
            return;
        }
        out << YAML::BeginMap;
        for (const auto &[key, item] : value.items()) {
            out << YAML::Key;
            // Keys need the same care as values: a key "1" left plain would be an integer key to
            // other readers.
            write_text(out, key);
            out << YAML::Value;
            write_node(out, item);
        }
        out << YAML::EndMap;
    } else if (value.is_array()) {
        if (value.empty()) {
            out << YAML::Flow << YAML::BeginSeq << YAML::EndSeq;
            return;
        }
        out << YAML::BeginSeq;
        for (const Json &item : value)
            write_node(out, item);
        out << YAML::EndSeq;
    } else if (value.is_string()) {
        write_text(out, value.get_ref<const std::string &>());
    } else if (value.is_boolean()) {
        out << value.get<bool>();
    } else if (value.is_number_integer()) {
        out << value.get<qint64>();
    } else if (value.is_number_float()) {
        out << value.get<double>();
    } else {
        out << YAML::Null;
    }
}

} // namespace

std::optional<Json> YamlJson::parse(const QByteArray &text, QString *error)
{
    // DeepRecursion derives from std::exception, so its handler has to stand first, or the general
    // one would take it and report the library's wording.
    try {
        // Empty input loads as a null node, so the result is a JSON null and not a failure.
        const YAML::Node document = YAML::Load(text.toStdString());
        qsizetype budget = NODE_BUDGET;
        return to_json(document, budget, 0);
    } catch (const YAML::DeepRecursion &) {
        // The library's own guard stops its recursive parser at a few hundred levels; the document
        // is refused for the same reason as one a little less deep.
        if (error)
            *error = QString::fromUtf8(TooDeep().what());
        return std::nullopt;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QByteArray YamlJson::write(const Json &document)
{
    YAML::Emitter out;
    out.SetMapFormat(YAML::Block);
    out.SetSeqFormat(YAML::Block);
    out.SetIndent(2);
    write_node(out, document);
    QByteArray text(out.c_str(), static_cast<qsizetype>(out.size()));
    // The emitter need not end its output with a line break, so one is added when it is missing.
    if (!text.endsWith('\n'))
        text.append('\n');
    return text;
}

// Quoting a text without need costs two characters, while a missed case changes its type on
// reading, so this answers yes when either YAML version would resolve the text.
bool YamlJson::reads_as_non_text(const QString &text)
{
    // YAML 1.1 (the resolver of most YAML libraries still in use) on top of the 1.2 core schema.
    static const QRegularExpression yaml11(QStringLiteral(
        "^(?:"
        // integers: binary, octal, decimal, hexadecimal, sexagesimal
        "[-+]?0b[0-1_]+|[-+]?0[0-7_]+|[-+]?(?:0|[1-9][0-9_]*)|[-+]?0x[0-9a-fA-F_]+"
        "|[-+]?[1-9][0-9_]*(?::[0-5]?[0-9])+"
        // floats: decimal, sexagesimal, infinities, not-a-number
        "|[-+]?(?:[0-9][0-9_]*)?\\.[0-9._]*(?:[eE][-+]?[0-9]+)?"
        "|[-+]?[0-9][0-9_]*(?::[0-5]?[0-9])+\\.[0-9_]*"
        "|[-+]?\\.(?:inf|Inf|INF)|\\.(?:nan|NaN|NAN)"
        // booleans and nulls
        "|y|Y|yes|Yes|YES|n|N|no|No|NO|true|True|TRUE|false|False|FALSE|on|On|ON|off|Off|OFF"
        "|~|null|Null|NULL"
        // timestamps, and the value key
        "|[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}(?:(?:[Tt]|[ \\t]+)[0-9]{1,2}:[0-9]{2}:[0-9]{2}(?:\\.[0-9]*)?"
        "(?:[ \\t]*(?:Z|[-+][0-9]{1,2}(?::[0-9]{2})?))?)?"
        "|="
        ")$"));
    // A plain empty scalar would read back as null.
    if (text.isEmpty())
        return true;
    if (yaml11.match(text).hasMatch())
        return true;
    // Adds the forms that YAML 1.2 reads as numbers and the pattern above does not match, such as
    // 0o17, 1e5 and 08.
    return resolve_plain(text).is_string() == false;
}

} // namespace velisto
