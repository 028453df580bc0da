/*
 * Rethrows the stored exception to find out its type; the pointer must not be null, as rethrowing
 * null is undefined.
 */
#include "core/utils/exception_text.h"

namespace velisto {

QString exception_text(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace velisto
