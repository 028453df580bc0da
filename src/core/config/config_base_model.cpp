/*
 * Keeps one configuration record as a tree of nodes shaped by a schema. Non-nullable record fields
 * become child nodes, other declared fields are JSON values, and undeclared keys are kept apart as
 * extras. assign and assign_path check locks, validate, store and then call the change callback,
 * while load and reset replace contents silently. bind_runtime_context must run first, because
 * locks, full key names and the callback come from it. The convert specialisations at the end turn
 * JSON into C++ types.
 */
#include "core/config/config_base_model.h"

#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <limits>

namespace velisto::config {

ConfigBaseModel::ConfigBaseModel(const Schema &schema, QObject *parent)
    : QObject(parent)
    , m_schema(&schema)
{
    // A nullable record stays a plain value, since a child node could not represent null. Children
    // have this node as QObject parent and are deleted with it.
    for (const Field &field : schema.fields) {
        if (field.type.kind == Kind::Record && !field.type.nullable)
            m_children.emplace_back(field.name, new ConfigBaseModel(*field.type.record, this));
        else
            m_values[json::std_str(field.name)] = field_default(field);
    }
}

// Goes down the whole tree: each child gets its own joined path but the same locks and callback,
// so a change at any depth reaches the same listener.
void ConfigBaseModel::bind_runtime_context(const QString &path, const LockSet &locked_keys,
                                           const ChangeCallback &on_change)
{
    m_path = path;
    m_locked_keys = locked_keys;
    m_on_change = on_change;
    for (const auto &[name, node] : m_children)
        node->bind_runtime_context(join_path(path, name), locked_keys, on_change);
}

bool ConfigBaseModel::has_field(const QString &field) const
{
    return m_schema->field(field) != nullptr;
}

// Points into this node's own storage, so a later change may invalidate the result. Child nodes
// are not consulted; value() looks at those first.
const Json *ConfigBaseModel::stored(const QString &field) const
{
    const std::string key = json::std_str(field);
    if (const auto found = m_values.find(key); found != m_values.end())
        return &*found;
    if (const auto found = m_extras.find(key); found != m_extras.end())
        return &*found;
    return nullptr;
}

Json ConfigBaseModel::value(const QString &field) const
{
    if (const ConfigBaseModel *node = child(field))
        return node->to_json();
    if (const Json *found = stored(field))
        return *found;
    // An unknown field gives null too, so the result alone does not tell it from a stored null;
    // has_field does for declared ones.
    return nullptr;
}

Json ConfigBaseModel::field_fallback(const QString &field) const
{
    const Field *declared = m_schema->field(field);
    return declared ? field_default(*declared) : Json();
}

ConfigBaseModel *ConfigBaseModel::child(const QString &field) const
{
    for (const auto &[name, node] : m_children) {
        if (name == field)
            return node;
    }
    return nullptr;
}

// Walks down one child per part: "a.b" takes child a, then its child b. The empty path is this
// node. Plain values and nullable records have no node, so a path through them gives null.
ConfigBaseModel *ConfigBaseModel::node_at(const QString &dotted)
{
    ConfigBaseModel *node = this;
    if (dotted.isEmpty())
        return node;
    for (const QString &part : dotted.split(QLatin1Char('.'))) {
        node = node->child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

Json ConfigBaseModel::to_json() const
{
    Json object = Json::object();
    for (const Field &field : m_schema->fields) {
        const std::string key = json::std_str(field.name);
        if (const ConfigBaseModel *node = child(field.name))
            object[key] = node->to_json();
        else
            object[key] = m_values[key];
    }
    for (auto it = m_extras.begin(); it != m_extras.end(); ++it)
        object[it.key()] = it.value();
    return object;
}

QVariantMap ConfigBaseModel::to_variant_map() const
{
    return json::to_variant_map(to_json());
}

AssignResult ConfigBaseModel::assign(const QString &field, const Json &value)
{
    const QString key = full_key(field);
    // Comes before the schema check, so a locked key is reported as locked even if the record has
    // no such field. Without a lock set nothing is locked.
    if (m_locked_keys && m_locked_keys->contains(key)) {
        log::warning(QStringLiteral("Attempt to modify locked config key: %1. Blocked.").arg(key));
        return {AssignStatus::Locked, QStringLiteral("Config key is locked: %1").arg(key)};
    }

    const Field *declared = m_schema->field(field);
    if (!declared) {
        // Open records may hold undeclared keys from the file; those stay writable as they are.
        const std::string name = json::std_str(field);
        // Only an extra that is already present can be overwritten; even an open record takes no
        // new key here. Its value is stored without validation.
        if (!m_schema->open || !m_extras.contains(name))
            return {AssignStatus::UnknownField, QStringLiteral("%1 has no field \"%2\"").arg(m_schema->name, field)};
        m_extras[name] = value;
    } else if (ConfigBaseModel *node = child(field)) {
        // A record is always validated: the node must keep its shape. It is then bound under the
        // full key (it already is: the node object stays, its values are replaced).
        try {
            // Validation ends before reset begins, so a rejected value leaves the node as it was.
            node->reset(validate_record(node->schema(), value, key));
        } catch (const ValidationError &e) {
            return {AssignStatus::Invalid, e.message()};
        }
        node->bind_runtime_context(key, m_locked_keys, m_on_change);
    } else {
        try {
            // The right side is evaluated first: if validate throws, the old value stays.
            m_values[json::std_str(field)] = validate(declared->type, value, key);
        } catch (const ValidationError &e) {
            return {AssignStatus::Invalid, e.message()};
        }
    }

    // Reached only after a store, but also when the new value equals the old one.
    notify_changed();
    return {};
}

// Splits at the last dot: "a.b.c" finds the node at "a.b" and assigns "c" there. A path without a
// dot is a field of this node.
AssignResult ConfigBaseModel::assign_path(const QString &dotted, const Json &value)
{
    const int dot = dotted.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return assign(dotted, value);
    ConfigBaseModel *node = node_at(dotted.left(dot));
    if (!node) {
        return {AssignStatus::UnknownField,
                QStringLiteral("%1 has no record at \"%2\"").arg(m_schema->name, dotted.left(dot))};
    }
    return node->assign(dotted.mid(dot + 1), value);
}

// All or nothing: the whole input is validated before anything is replaced. Neither locks nor the
// callback are involved, and error may be null.
bool ConfigBaseModel::load(const Json &input, QString *error)
{
    try {
        reset(validate_record(*m_schema, input, m_path));
        return true;
    } catch (const ValidationError &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

// Expects validated input. Old extras are dropped, whereas a declared field absent from the input
// keeps its present value.
void ConfigBaseModel::reset(const Json &validated)
{
    m_extras = Json::object();
    for (auto it = validated.begin(); it != validated.end(); ++it) {
        const QString name = QString::fromStdString(it.key());
        if (ConfigBaseModel *node = child(name))
            node->reset(it.value());
        else if (has_field(name))
            m_values[it.key()] = it.value();
        else
            m_extras[it.key()] = it.value();
    }
}

// Gives direct access past locks, validation and the callback; a change made through the reference
// is announced only by calling notify_changed. An unknown name creates a null entry among the
// extras.
Json &ConfigBaseModel::edit(const QString &field)
{
    const std::string key = json::std_str(field);
    if (m_values.contains(key))
        return m_values[key];
    return m_extras[key];
}

void ConfigBaseModel::notify_changed() const
{
    if (m_on_change)
        m_on_change();
}

template<>
std::optional<Json> convert<Json>(const Json &value)
{
    return value;
}

template<>
std::optional<bool> convert<bool>(const Json &value)
{
    return json::to_bool(value);
}

template<>
std::optional<int> convert<int>(const Json &value)
{
    const auto number = json::to_int(value);
    // Checked before the cast: 2147483648 gives no value instead of wrapping to a negative int.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

template<>
std::optional<qint64> convert<qint64>(const Json &value)
{
    return json::to_int(value);
}

template<>
std::optional<double> convert<double>(const Json &value)
{
    return json::to_float(value);
}

template<>
std::optional<QString> convert<QString>(const Json &value)
{
    return json::to_string(value);
}

template<>
std::optional<QStringList> convert<QStringList>(const Json &value)
{
    if (!value.is_array())
        return std::nullopt;
    QStringList list;
    // One item that is not convertible to text rejects the whole list; an empty array gives an
    // empty list.
    for (const Json &item : value) {
        const auto text = json::to_string(item);
        if (!text)
            return std::nullopt;
        list.append(*text);
    }
    return list;
}

template<>
std::optional<QVariant> convert<QVariant>(const Json &value)
{
    return json::to_variant(value);
}

} // namespace velisto::config
