// The market's JSON answers as the client and the market window read them: a plugin record with or
// without its envelope, the plugin list and its release URL, the home banners, and the first-run
// recommendations. The bodies go to the readers directly; no socket is involved.
#include "fuzz_support.h"

#include "core/quarro/quarro_bridge.h"
#include "core/quarro/quarro_client.h"
#include "core/quarro/tutorial_recommendations_bridge.h"
#include "core/utils/json_value.h"
#include "core/utils/json_variant.h"

#include <stdexcept>

namespace json = velisto::json;
namespace quarro = velisto::quarro;
using velisto::QuarroBridge;
using velisto::TutorialRecommendationsBridge;

namespace {

void read_client_answer(const QByteArray &body)
{
    static const quarro::QuarroClient client(QStringLiteral("http://127.0.0.1:9/market"));
    json::Json answer;
    try {
        answer = quarro::QuarroClient::read_answer(body);
    } catch (const quarro::QuarroClientError &error) {
        // A refusal always says why.
        fuzz::require(*error.what() != '\0');
        return;
    }
    // The record is asked for under the ID it carries, so that the accepted path is reached too.
    const json::Json &inner = answer.is_object() && answer.contains("data") ? answer["data"] : answer;
    const QString id = inner.is_object() ? json::string_or(inner, "id") : QString();
    try {
        const json::Json record = quarro::QuarroClient::plugin_record(answer, id);
        fuzz::require(record.is_object());
        (void)client.release_url(record);
        (void)json::to_variant(record);
    } catch (const quarro::QuarroClientError &) {
    }
    try {
        const json::Json list = quarro::QuarroClient::plugin_list(answer);
        fuzz::require(list.is_array());
        for (const json::Json &record : list)
            if (record.is_object())
                (void)client.release_url(record);
    } catch (const quarro::QuarroClientError &) {
    }
}

void read_window_answer(QuarroBridge::List list, const QByteArray &body)
{
    const QuarroBridge::ListAnswer answer = QuarroBridge::read_answer(list, body);
    // Either the items or a failure the user is told about.
    fuzz::require(answer.items || !answer.error.isEmpty());
    fuzz::require(!answer.unreadable || !answer.items);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)fuzz::scratch_root();
    const QByteArray body = fuzz::bytes(data, size);
    read_client_answer(body);
    read_window_answer(QuarroBridge::Banners, body);
    read_window_answer(QuarroBridge::Plugins, body);
    try {
        const QVariantList recommendations = TutorialRecommendationsBridge::read_recommendations(body);
        for (const QVariant &record : recommendations)
            fuzz::require(record.toMap().contains(QStringLiteral("certified")));
    } catch (const std::runtime_error &) {
    }
    return 0;
}
