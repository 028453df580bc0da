#pragma once

#include <QString>

#include <stdexcept>

namespace velisto::plugin {

// A refused plugin archive or a failed installation. The message is one of the installer's fixed
// English texts (with the offending name or value filled in); user-facing messages are mapped from it.
class PluginArchiveError : public std::runtime_error
{
public:
    explicit PluginArchiveError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace velisto::plugin
