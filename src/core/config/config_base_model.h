#pragma once

#include "core/config/config_schema.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace velisto::config {

// The set of locked dotted keys, shared by every node of a tree and by plugin settings models.
using LockSet = std::shared_ptr<QSet<QString>>;
using ChangeCallback = std::function<void()>;

enum class AssignStatus {
    Stored,       // the value was stored and the change announced
    Locked,       // the full key is locked: warning logged, nothing changed
    Invalid,      // the value is not of the field's declared type: nothing changed
    UnknownField, // the name is no field of the record: nothing changed
};

struct AssignResult
{
    AssignStatus status = AssignStatus::Stored;
    QString error; // readable reason when not stored

    [[nodiscard]] bool ok() const { return status == AssignStatus::Stored; }
};

// Converts a stored value to a C++ type with the lenient readers; nothing when it cannot.
template<typename T>
std::optional<T> convert(const Json &value);

// One live record of a configuration tree (a section of the main tree, a record inside it, or a
// plugin's settings model), built on a Schema.
//
// Values are kept as normalised JSON in declared order; fields whose type is a record are child
// nodes (QObject children), so a whole tree is one object graph. Each node carries three pieces of
// context that are never stored: its dotted path from the root, the shared lock set, and the change
// callback. Every assignment follows the same five steps:
//   1. full key = path + "." + field (just the field at the root);
//   2. a locked full key (exact match) is refused with the warning
//      "Attempt to modify locked config key: <key>. Blocked.";
//   3. the value is validated against the declared type, as the load would, and stored;
//   4. a record value is bound under the full key;
//   5. the change callback runs, with no equality test.
// Edits inside a map or list value (edit()) are not assignments: they skip the lock test and the
// caller announces them with notify_changed().
//
// A plugin settings model is a ConfigBaseModel on the plugin's own Schema, bound with
// bind_runtime_context("plugins.configs.<plugin id>", the main lock set, a callback).
class ConfigBaseModel : public QObject
{
    Q_OBJECT

public:
    // A record holding the schema's defaults; unbound (no path, no locks, no callback).
    explicit ConfigBaseModel(const Schema &schema, QObject *parent = nullptr);

    [[nodiscard]] const Schema &schema() const { return *m_schema; }
    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString full_key(const QString &field) const { return join_path(m_path, field); }
    [[nodiscard]] const LockSet &locked_keys() const { return m_locked_keys; }
    [[nodiscard]] const ChangeCallback &on_change() const { return m_on_change; }

    // Gives this node and every record inside it its path (children get path.field), the lock set
    // and the change callback.
    void bind_runtime_context(const QString &path, const LockSet &locked_keys, const ChangeCallback &on_change);

    // Reading. value() of a record field is the child's JSON; an unknown field gives null.
    [[nodiscard]] bool has_field(const QString &field) const;
    [[nodiscard]] Json value(const QString &field) const;
    [[nodiscard]] ConfigBaseModel *child(const QString &field) const;
    // A typed read with the lenient conversions; a stored value of another type reads as the
    // field's default.
    template<typename T>
    [[nodiscard]] T get(const QString &field) const;
    // The node reached by a dotted path of record fields ("" is this node), or null.
    [[nodiscard]] ConfigBaseModel *node_at(const QString &dotted);

    // The whole record as JSON in stored form and order (undeclared keys of open records last).
    [[nodiscard]] Json to_json() const;
    [[nodiscard]] QVariantMap to_variant_map() const;

    // Writing: the five steps above.
    AssignResult assign(const QString &field, const Json &value);
    // Walks record fields along a dotted path and assigns its last part.
    AssignResult assign_path(const QString &dotted, const Json &value);

    // Validates `input` against the schema and, on success, replaces every value (the record's own
    // and its children's) without announcing anything; the context stays as bound.
    bool load(const Json &input, QString *error = nullptr);
    // Replaces every value from an object that validate_record() has already normalised.
    void reset(const Json &validated);

    // In-place access to a map, list or scalar field for edits inside it; call notify_changed().
    [[nodiscard]] Json &edit(const QString &field);
    void notify_changed() const;

private:
    [[nodiscard]] const Json *stored(const QString &field) const;
    [[nodiscard]] Json field_fallback(const QString &field) const;

    const Schema *m_schema;
    Json m_values = Json::object(); // declared non-record fields
    Json m_extras = Json::object(); // undeclared keys kept by open records
    std::vector<std::pair<QString, ConfigBaseModel *>> m_children;
    QString m_path;
    LockSet m_locked_keys;
    ChangeCallback m_on_change;
};

template<>
std::optional<Json> convert<Json>(const Json &value);
template<>
std::optional<bool> convert<bool>(const Json &value);
template<>
std::optional<int> convert<int>(const Json &value);
template<>
std::optional<qint64> convert<qint64>(const Json &value);
template<>
std::optional<double> convert<double>(const Json &value);
template<>
std::optional<QString> convert<QString>(const Json &value);
template<>
std::optional<QStringList> convert<QStringList>(const Json &value);
template<>
std::optional<QVariant> convert<QVariant>(const Json &value);

template<typename T>
T ConfigBaseModel::get(const QString &field) const
{
    if (const auto converted = convert<T>(value(field)))
        return *converted;
    return convert<T>(field_fallback(field)).value_or(T{});
}

} // namespace velisto::config
