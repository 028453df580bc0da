/*
 * Builds identifiers by joining a caller's prefix to a fresh UUID.
 */
#include "core/utils/id.h"

#include <QUuid>

namespace velisto {

QString generate_id(const QString &prefix)
{
    return prefix + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace velisto
