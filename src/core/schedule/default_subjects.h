#pragma once

#include "core/schedule/schedule_data.h"

namespace velisto {

// The twenty built-in subjects that seed every new schedule and that the editor restores. Names come
// from the "Subjects" and "SubjectsSimplified" translation contexts in the language current at the
// time of the call; every call returns a fresh list.
[[nodiscard]] QList<Subject> get_default_subjects();

} // namespace velisto
