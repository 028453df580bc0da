/*
 * Takes the exception from std::current_exception, which is null outside a handler and would then
 * be rethrown by exception_text.
 */
#include "core/utils/guarded_call.h"

#include "core/utils/exception_text.h"
#include "core/utils/logger.h"

#include <exception>

namespace velisto {

void report_unhandled_exception(const char *where)
{
    log::error(QStringLiteral("Unhandled error in %1: %2")
                   .arg(QString::fromUtf8(where), exception_text(std::current_exception())),
               true);
}

} // namespace velisto
