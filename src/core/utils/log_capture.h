#pragma once

#include "core/utils/logger.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Collects the logger's records while it lives (tests, and commands that report warnings).
// Reading waits until every record logged before the call has arrived.
namespace velisto::log {

struct Record
{
    Level level;
    QString message;
};

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] QList<Record> records();
    // Messages of records at `minimum` or above, in order.
    [[nodiscard]] QStringList messages(Level minimum = Level::Debug);
    [[nodiscard]] bool contains(const QString &message, Level minimum = Level::Debug);
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
};

} // namespace velisto::log
