/*
 * Offers the restore dialog at most once per queued event. A request passes the readiness checks,
 * waits for the event loop, and is checked again before the dialog opens; the answer then clears
 * both flags.
 */
#include "core/schedule/class_swap_restore_prompt.h"

#include "core/schedule/class_swap_manager.h"
#include "core/utils/guarded_call.h"
#include "core/utils/logger.h"

#include <QTimer>

namespace velisto {

ClassSwapRestorePrompt::ClassSwapRestorePrompt(ClassSwapManager &swaps, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_swaps(swaps)
    , m_hooks(std::move(hooks))
{
}

void ClassSwapRestorePrompt::schedule()
{
    if (!m_pending || m_scheduled || !m_hooks.running() || !m_hooks.qml_ready())
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &ClassSwapRestorePrompt::prompt);
}

void ClassSwapRestorePrompt::prompt()
try {
    // Cleared before the checks, so a prompt that gives up here can be queued again.
    m_scheduled = false;
    if (!m_hooks.running() || !m_pending)
        return;
    log::warning(QStringLiteral("Detected temporary class swaps for today on startup, prompting user for action"));
    m_hooks.open_dialog();
} catch (...) {
    // Exceptions must not escape into Qt's event loop, which calls this.
    velisto::report_unhandled_exception("ClassSwapRestorePrompt.prompt");
}

void ClassSwapRestorePrompt::resolve(bool discard)
{
    if (discard)
        m_swaps.discardTodaySwaps();
    m_pending = false;
    m_scheduled = false;
}

} // namespace velisto
