#include "builtin_plugins.h"

namespace velisto {

QList<BuiltinPlugin> builtin_plugins()
{
    return {};
}

} // namespace velisto
