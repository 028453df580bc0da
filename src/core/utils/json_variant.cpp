/*
 * Converts between Json and QVariant by recursion over lists and maps. Values coming from QML pass
 * through the installed converter at every level, so wrappers inside lists and maps are opened
 * too. The converter is a process-wide atomic pointer that must be set before the first wrapped
 * value arrives; until then values pass unchanged. A round trip is not exact: whole doubles return
 * as integers and object keys return sorted.
 */
#include "core/utils/json_variant.h"

#include <atomic>
#include <cmath>

namespace velisto::json {

namespace {

std::atomic<ScriptValueConverter> script_value_converter{nullptr};

} // namespace

void set_script_value_converter(ScriptValueConverter converter)
{
    script_value_converter.store(converter);
}

QVariant unwrapped(const QVariant &value)
{
    // Loaded once into a local, so the test and the call use the same pointer even if another
    // thread replaces it in between.
    const ScriptValueConverter converter = script_value_converter.load();
    return converter ? converter(value) : value;
}

QVariant to_variant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        // JSON null becomes a valid QVariant holding nullptr, unlike the invalid one returned for
        // binary data; from_variant maps both to null.
        return QVariant::fromValue(nullptr);
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return QVariant::fromValue(value.get<qint64>());
    case Json::value_t::number_unsigned:
        // Kept unsigned so that numbers above the qint64 maximum survive.
        return QVariant::fromValue(value.get<quint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return qstr(value);
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(static_cast<qsizetype>(value.size()));
        for (const auto &item : value)
            list.append(to_variant(item));
        return list;
    }
    case Json::value_t::object:
        return to_variant_map(value);
    case Json::value_t::binary:
        break;
    }
    return {};
}

QVariantMap to_variant_map(const Json &object)
{
    QVariantMap map;
    if (!object.is_object())
        return map;
    // QVariantMap orders by key, so the stored order of the object is lost here.
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(QString::fromStdString(it.key()), to_variant(it.value()));
    return map;
}

Json from_variant(const QVariant &input)
{
    const QVariant value = unwrapped(input);

    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        // JavaScript has one number type, so whole numbers from QML are stored as integers; typed
        // readers (configuration schema, schedule records) convert back where a float is declared.
        const double number = value.toDouble();
        // Below 9.0e15, which is under 2^53, doubles represent every integer exactly. The finite
        // and size tests must precede the cast, which is undefined for values that do not fit. 3.0
        // is stored as 3, while 2.5 stays a double.
        if (std::isfinite(number) && std::abs(number) < 9.0e15
            && number == static_cast<double>(static_cast<qint64>(number)))
            return static_cast<qint64>(number);
        return number;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QUrl:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return std_str(value.toString());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json list = Json::array();
        for (const QVariant &item : value.toList())
            list.push_back(from_variant(item));
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        Json object = Json::object();
        // A QVariantHash also becomes a map here, which gives its keys a fixed, sorted order.
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object[std_str(it.key())] = from_variant(it.value());
        return object;
    }
    default:
        break;
    }
    // Typed sequences such as QList<int> have type ids of their own and miss the cases above, but
    // QVariant can still present them as a list.
    if (value.canConvert<QVariantList>() && value.metaType().id() != QMetaType::QString) {
        Json list = Json::array();
        for (const QVariant &item : value.toList())
            list.push_back(from_variant(item));
        return list;
    }
    return nullptr;
}

} // namespace velisto::json
