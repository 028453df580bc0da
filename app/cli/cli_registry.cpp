/*
 * Keeps the commands in one list sorted by name, which registrations fill during static
 * initialisation and lookups read afterwards.
 */
#include "cli_registry.h"

#include <algorithm>

namespace {
QList<CliCommand> &registry()
{
    // Built on first use, because registrations in different source files run in no fixed order.
    static QList<CliCommand> commands;
    return commands;
}
} // namespace

void CliRegistry::add(CliCommand command)
{
    auto &commands = registry();
    // An equal name is inserted before the earlier one, so find() meets the later registration
    // first.
    const auto position = std::lower_bound(commands.begin(), commands.end(), command.name,
                                           [](const CliCommand &a, const QString &name) { return a.name < name; });
    commands.insert(position, std::move(command));
}

const QList<CliCommand> &CliRegistry::commands()
{
    return registry();
}

const CliCommand *CliRegistry::find(const QString &name)
{
    for (const CliCommand &command : registry()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}
