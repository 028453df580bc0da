#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

namespace velisto {

// The program's one-second tick. Looks at the clock just after each moment the wall-clock second
// is due to change (so an idle program wakes once a second, not twenty times) and emits tick when
// it has changed since the last look: several missed seconds give one tick, and a jump by whole
// minutes gives none. Consumers read the clock themselves rather than count ticks.
class UnionUpdateTimer : public QObject
{
    Q_OBJECT

public:
    // How long after the due change the clock is read, so the new second has surely begun.
    static constexpr int LATE_MS = 2;
    // The longest wait between two looks (a second and the lateness).
    static constexpr int MAX_WAIT_MS = 1000 + LATE_MS;

    explicit UnionUpdateTimer(QObject *parent = nullptr);

    // Remembers the current second and starts watching; the first tick comes at the next change.
    void start();
    void stop();
    [[nodiscard]] bool is_active() const { return m_timer.isActive(); }

Q_SIGNALS:
    void tick();

private:
    void poll();
    void arm();
    [[nodiscard]] static int current_second();

    QTimer m_timer;
    std::optional<int> m_last_second;
};

} // namespace velisto
