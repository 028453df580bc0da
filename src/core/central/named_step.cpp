/*
 * Runs a list of named actions and turns their exceptions into a list of names, empty when all
 * went through.
 */
#include "core/central/named_step.h"

#include "core/utils/logger.h"

#include <QStringList>

#include <exception>

namespace velisto {

QStringList run_all_steps(const StepList &steps)
{
    QStringList failed;
    for (const NamedStep &step : steps) {
        try {
            // An empty function throws std::bad_function_call here and so counts as a failed step.
            step.action();
        } catch (const std::exception &error) {
            log::error(QStringLiteral("Failed during %1: %2").arg(step.name, QString::fromUtf8(error.what())), true);
            failed << step.name;
        } catch (...) {
            log::error(QStringLiteral("Failed during %1: unknown error").arg(step.name), true);
            failed << step.name;
        }
    }
    return failed;
}

} // namespace velisto
