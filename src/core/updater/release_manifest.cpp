/*
 * Turns the bytes of a release manifest into the version, URL and digest for one channel and one
 * platform. The document is narrowed step by step, and a document or channel record of the wrong
 * shape throws with its own message. A platform without a URL or digest is no failure here: the
 * field stays empty and the later steps refuse it.
 */
#include "core/updater/release_manifest.h"

#include "core/utils/json_value.h"

#include <stdexcept>

namespace velisto::updater {

namespace {

// A text member of `record[key][platform]`, empty when any step is missing or not text.
QString platform_entry(const json::Json &record, const char *key, const QString &platform)
{
    const auto table = record.find(key);
    if (table == record.end() || !table->is_object())
        return {};
    return json::string_or(*table, json::std_str(platform).c_str());
}

} // namespace

// Chosen when the program is built; a system that is neither Windows nor macOS gets "linux".
QString platform_key()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("darwin");
#else
    return QStringLiteral("linux");
#endif
}

ReleaseOffer read_release_offer(const QByteArray &manifest, const QString &channel, const QString &platform)
{
    QString error;
    const std::optional<json::Json> document = json::parse(manifest, &error);
    if (!document)
        throw std::runtime_error(("The release manifest is not valid JSON: " + error).toStdString());
    if (!document->is_object())
        throw std::runtime_error("The release manifest is not a JSON object");
    // empty() is false for a JSON text, even one of no length, hence the separate test. A number
    // such as 5 passes both and is refused below as not an object.
    const auto record = document->find(json::std_str(channel));
    // null, {}, [] and "" count as missing.
    if (record == document->end() || record->empty()
        || (record->is_string() && record->get_ref<const std::string &>().empty()))
        throw std::runtime_error("Missing channel info");
    if (!record->is_object())
        throw std::runtime_error("The channel record of the release manifest is not an object");

    ReleaseOffer offer;
    offer.version = json::string_or(*record, "version");
    offer.url = platform_entry(*record, "url", platform);
    offer.sha256 = platform_entry(*record, "sha256", platform).trimmed().toLower();
    return offer;
}

} // namespace velisto::updater
