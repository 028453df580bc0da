#pragma once

#include <QObject>

#include <functional>

namespace velisto {

class ClassSwapManager;

// The start-up question about today's class swaps: when start-up found swaps of today (pending),
// the restore dialog is offered once the program runs and the widgets window's QML is ready. The
// dialog answers through resolve(): continue keeps the swaps, discard removes them; either way the
// question is settled for this process.
class ClassSwapRestorePrompt : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<bool()> running;     // start-up has finished
        std::function<bool()> qml_ready;   // the widgets window's QML is ready
        std::function<void()> open_dialog; // opens the restore dialog
    };

    ClassSwapRestorePrompt(ClassSwapManager &swaps, Hooks hooks, QObject *parent = nullptr);

    void set_pending(bool pending) { m_pending = pending; }
    [[nodiscard]] bool pending() const { return m_pending; }
    [[nodiscard]] bool scheduled() const { return m_scheduled; }

    // Queues the prompt behind the current event when everything is ready and none is queued yet.
    void schedule();
    void resolve(bool discard);

private:
    void prompt();

    ClassSwapManager &m_swaps;
    Hooks m_hooks;
    bool m_pending = false;
    bool m_scheduled = false;
};

} // namespace velisto
