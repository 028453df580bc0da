#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace velisto {

// One step of an ordered sequence (start-up, shutdown): a name for the log and the work. A step
// fails by throwing.
struct NamedStep
{
    QString name;
    std::function<void()> action;
};

using StepList = std::vector<NamedStep>;

// Runs every step in order, each even when an earlier one threw; a failure is logged as
// "Failed during <name>" with the error and the stack trace. Returns the names of failed steps.
QStringList run_all_steps(const StepList &steps);

} // namespace velisto
