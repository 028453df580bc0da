#pragma once

#include <QList>
#include <QVariantMap>

#include <functional>

namespace velisto {

class PluginAPI;
class VL2Plugin;

// A plugin compiled into the program: its manifest (the fields of vlplugin.json) and how to build
// it. The loader scans these before the plugins folder, in this order.
struct BuiltinPlugin
{
    QVariantMap meta;
    std::function<VL2Plugin *(PluginAPI &)> create;
};

// The table of built-in plugins. Names in `meta` are translated when the table is read.
[[nodiscard]] QList<BuiltinPlugin> builtin_plugins();

} // namespace velisto
