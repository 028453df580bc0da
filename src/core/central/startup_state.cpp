/*
 * Translates a start-up state into the text of its enumerator.
 */
#include "core/central/startup_state.h"

namespace velisto {

QString startup_state_name(StartupState state)
{
    switch (state) {
    case StartupState::CREATED:
        return QStringLiteral("CREATED");
    case StartupState::WAITING_FOR_TUTORIAL:
        return QStringLiteral("WAITING_FOR_TUTORIAL");
    case StartupState::INITIALIZING:
        return QStringLiteral("INITIALIZING");
    case StartupState::RUNNING:
        return QStringLiteral("RUNNING");
    case StartupState::FAILED:
        return QStringLiteral("FAILED");
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // label, compilers can warn about an enumerator missing above.
    return QStringLiteral("UNKNOWN");
}

} // namespace velisto
