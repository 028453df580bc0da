#pragma once

#include <QString>

#include <stdexcept>

namespace velisto {

// A failure of reading, checking, converting or writing a schedule in another format. The message
// is the fixed English text that the converter logs and that callers show or log in turn.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace velisto
