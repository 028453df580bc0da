#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

namespace velisto {

// The program's one-second tick. Polls the clock every 50 ms and emits tick when the wall-clock
// second has changed since the last poll: several missed seconds give one tick, and a jump by whole
// minutes gives none. Consumers read the clock themselves rather than count ticks.
class UnionUpdateTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int POLL_INTERVAL_MS = 50;

    explicit UnionUpdateTimer(QObject *parent = nullptr);

    // Remembers the current second and starts polling; the first tick comes at the next change.
    void start();
    void stop();
    [[nodiscard]] bool is_active() const { return m_timer.isActive(); }

Q_SIGNALS:
    void tick();

private:
    void poll();
    [[nodiscard]] static int current_second();

    QTimer m_timer;
    std::optional<int> m_last_second;
};

} // namespace velisto
