#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

class QObject;

namespace velisto {

// A refused plugin operation (no plugin context, a bad name, a duplicate registration). It reaches
// the calling plugin: C++ plugins catch it, QML plugins see it as a thrown JavaScript error.
class PluginError : public std::runtime_error
{
public:
    explicit PluginError(const QString &message);
    [[nodiscard]] QString message() const;
};

// The boundary where a plugin's QML calls into a component API: a failure becomes a JavaScript
// error in the engine that holds `api_object` (the engine the plugin reached it from); without
// such an engine it is logged. `fallback` is what the call gives then.
void throw_to_javascript(const QObject *api_object, const QString &message);

template<typename Work, typename Result>
Result call_from_javascript(const QObject *api_object, Work &&work, Result fallback)
{
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception &error) {
        throw_to_javascript(api_object, QString::fromUtf8(error.what()));
    }
    return fallback;
}

template<typename Work>
void call_from_javascript(const QObject *api_object, Work &&work)
{
    try {
        std::forward<Work>(work)();
    } catch (const std::exception &error) {
        throw_to_javascript(api_object, QString::fromUtf8(error.what()));
    }
}

} // namespace velisto
