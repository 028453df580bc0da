/*
 * Pairs the widgets plugin's manifest, built afresh on every call, with a factory allocating it.
 */
#include "builtin_plugins.h"

#include "plugins/vl_widgets/widgets.h"

namespace velisto {

QList<BuiltinPlugin> builtin_plugins()
{
    return {
        {builtin_widgets::Plugin::manifest(),
         [](PluginAPI &api) -> VL2Plugin * { return new builtin_widgets::Plugin(&api); }},
    };
}

} // namespace velisto
