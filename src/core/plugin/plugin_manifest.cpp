/*
 * Turns manifest bytes into JSON, then answers two separate questions about the result: which
 * required field is absent or blank, and whether the stated version requirement fits the host. No
 * function here calls another and no state is kept, so the caller decides the order.
 */
#include "core/plugin/plugin_manifest.h"

#include "core/utils/version_requirement.h"

#include <QStringDecoder>

namespace velisto::plugin {

std::optional<json::Json> parse_manifest(const QByteArray &bytes, QString *error)
{
    QString ignored;
    QString &message = error ? *error : ignored;
    // The JSON parser would skip a byte-order mark; the format does not allow one.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        message = QStringLiteral("unexpected UTF-8 byte-order mark at the start");
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Assigning to QString is what runs the lazy decode, so hasError() is meaningful only
    // afterwards. Being stateless, the decoder counts a sequence cut off at the end as an error.
    const QString decoded = decoder.decode(bytes);
    if (decoder.hasError()) {
        message = QStringLiteral("the file is not valid UTF-8");
        return std::nullopt;
    }
    return json::parse(bytes, &message);
}

QString missing_required_field(const json::Json &manifest)
{
    // Array order decides the answer: without "name" and "entry", "name" is returned. A value that
    // is not an object yields "id".
    for (const char *field : REQUIRED_FIELDS) {
        const auto found = manifest.is_object() ? manifest.find(field) : manifest.end();
        if (!manifest.is_object() || found == manifest.end() || found->is_null())
            return QString::fromLatin1(field);
        const json::Json &value = *found;
        // Blank means "", [], {}, false or 0. A string of spaces passes, since nothing is trimmed
        // here.
        const bool empty = (value.is_string() && value.get_ref<const std::string &>().empty())
            || ((value.is_array() || value.is_object()) && value.empty()) || (value.is_boolean() && !value.get<bool>())
            || (value.is_number() && value.get<double>() == 0);
        if (empty)
            return QString::fromLatin1(field);
    }
    return {};
}

bool check_api_version(const json::Json &requirement)
{
    if (!requirement.is_string())
        return false;
    const QString text = json::qstr(requirement).trimmed();
    if (text.isEmpty() || text == QLatin1String("*"))
        return true;
    return VersionRequirement::satisfies(QString::fromLatin1(HOST_API_VERSION), text).value_or(false);
}

} // namespace velisto::plugin
