/*
 * Turns a tree of fields declared in QML into a config schema and a live model over it. build()
 * must run first: it converts the declarations recursively, creates the model and connects its
 * change callback. Reads and writes then go through that model; before build() they give empty
 * results or false. A faulty declaration is logged and left out while the rest of the model is
 * still built.
 */
#include "core/plugin/settings_model.h"

#include "core/config/config_base_model.h"
#include "core/plugin/settings_field.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

namespace velisto {

using namespace config;

namespace {

// Also used for the items of lists and maps, so an item kind such as "enum" or "record" finds no
// type here.
std::optional<TypeSpec> scalar_type(const QString &kind)
{
    if (kind == QLatin1String("string"))
        return types::string();
    if (kind == QLatin1String("integer"))
        return types::integer();
    if (kind == QLatin1String("float"))
        return types::floating();
    if (kind == QLatin1String("boolean"))
        return types::boolean();
    if (kind == QLatin1String("any"))
        return types::any();
    return std::nullopt;
}

// The default of a field declared without one.
Json empty_value(const TypeSpec &type)
{
    switch (type.kind) {
    case Kind::String:
        return "";
    case Kind::Integer:
        return 0;
    case Kind::Float:
        return 0.0;
    case Kind::Boolean:
        return false;
    // The first declared value serves as default: ["a", "b"] gives "a". With no values declared it
    // is null.
    case Kind::Enum:
        return type.enum_values.isEmpty() ? Json() : Json(type.enum_values.first().toStdString());
    case Kind::List:
        return Json::array();
    case Kind::Map:
        return Json::object();
    case Kind::Any:
    case Kind::Record:
        break;
    }
    return Json();
}

} // namespace

SettingsModel::SettingsModel(QObject *parent)
    : QObject(parent)
{
}

SettingsModel::~SettingsModel() = default;

QQmlListProperty<SettingsField> SettingsModel::fields()
{
    return {this, &m_fields};
}

std::optional<TypeSpec> SettingsModel::type_of(const SettingsField &field, const QString &where)
{
    const QString &kind = field.kind();
    std::optional<TypeSpec> type = scalar_type(kind);
    if (kind == QLatin1String("enum"))
        type = types::enumeration(field.enum_values());
    else if (kind == QLatin1String("record"))
        type = types::record(*build_schema(where, field.nested()));
    else if (kind == QLatin1String("list") || kind == QLatin1String("map")) {
        const std::optional<TypeSpec> item = scalar_type(field.item_kind());
        // An item kind that is not scalar makes the whole field count as unknown, and build_schema
        // leaves it out.
        if (!item)
            return std::nullopt;
        type = kind == QLatin1String("list") ? types::list_of(*item) : types::map_of(*item);
    }
    if (type && field.nullable())
        type = types::nullable(*type);
    return type;
}

const Schema *SettingsModel::build_schema(const QString &name, const QList<SettingsField *> &fields)
{
    auto schema = std::make_unique<Schema>();
    schema->name = name;
    for (const SettingsField *declared : fields) {
        const QString where = join_path(name, declared->name());
        // The first accepted declaration wins. Only accepted fields are in the schema, so if the
        // first "x" was dropped for its kind, a later "x" still gets in.
        if (declared->name().isEmpty() || schema->field(declared->name())) {
            log::warning(QStringLiteral("Settings model %1: a field without a name or declared twice is left out").arg(name));
            continue;
        }
        const std::optional<TypeSpec> type = type_of(*declared, where);
        if (!type) {
            log::warning(QStringLiteral("Settings model %1: unknown kind of field %2").arg(name, declared->name()));
            continue;
        }
        // The default starts as null and stays so for a record, whose given default is ignored,
        // and for a nullable field declared without one.
        Field field{declared->name(), *type, Json(), false};
        const QVariant &given = declared->default_value();
        if (type->kind != Kind::Record && given.isValid()) {
            try {
                // The validated result is stored, not the raw input. A default that fails
                // validation drops the whole field instead of falling back to an empty value.
                field.default_value = validate(*type, json::from_variant(given), where);
            } catch (const std::exception &error) {
                log::warning(QStringLiteral("Settings model %1: %2").arg(name, QString::fromUtf8(error.what())));
                continue;
            }
        } else if (type->kind != Kind::Record && !type->nullable) {
            field.default_value = empty_value(*type);
        }
        schema->fields.push_back(std::move(field));
    }
    // The schema is kept in m_schemas so that the returned pointer outlives this call. Nested
    // schemas are added before the one that contains them.
    m_schemas.push_back(std::move(schema));
    return m_schemas.back().get();
}

void SettingsModel::build()
{
    // Builds once only; fields declared after the first call have no effect.
    if (m_model)
        return;
    const Schema *schema = build_schema(m_name, m_fields);
    m_model = new ConfigBaseModel(*schema, this);
    // Without this callback, changes in the model would not be announced as valuesChanged().
    m_model->bind_runtime_context(QString(), std::make_shared<QSet<QString>>(), [this] { Q_EMIT valuesChanged(); });
}

QVariantMap SettingsModel::values() const
{
    return m_model ? m_model->to_variant_map() : QVariantMap();
}

QVariant SettingsModel::value(const QString &dotted) const
{
    if (!m_model)
        return {};
    // Splits at the last dot: "colors.text" looks up node "colors" and field "text". For "count"
    // the index is -1, so the node path is empty and mid(0) keeps the full name.
    const int dot = dotted.lastIndexOf(QLatin1Char('.'));
    const ConfigBaseModel *node = m_model->node_at(dot < 0 ? QString() : dotted.left(dot));
    const QString field = dotted.mid(dot + 1);
    // An unknown node or field gives an invalid QVariant, not an error.
    return node && node->has_field(field) ? json::to_variant(node->value(field)) : QVariant();
}

bool SettingsModel::set(const QString &dotted, const QVariant &value)
{
    if (!m_model)
        return false;
    const AssignResult result = m_model->assign_path(dotted, json::from_variant(value));
    // A refusal that carries no error text returns false without a log entry.
    if (!result.ok() && !result.error.isEmpty())
        log::warning(result.error);
    return result.ok();
}

} // namespace velisto
