#pragma once

namespace velisto {

class AppCentral;
class UiAPI;

// The application's own tray shortcuts (owner "builtin"): settings, schedules, the plugin market,
// the reschedule-day request and class swaps. Registered once with the names in the source
// language; the names follow each change of language through retranslate_builtin_shortcuts.
void register_builtin_shortcuts(AppCentral &central);
void retranslate_builtin_shortcuts(UiAPI &ui);

} // namespace velisto
