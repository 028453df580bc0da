#pragma once

#include <QString>

namespace velisto {

// Progress of the start-up sequence of AppCentral.
enum class StartupState { CREATED, WAITING_FOR_TUTORIAL, INITIALIZING, RUNNING, FAILED };

// The enumerator's name, "RUNNING" for StartupState::RUNNING.
[[nodiscard]] QString startup_state_name(StartupState state);

} // namespace velisto
