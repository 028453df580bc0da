#pragma once

#include "core/plugin/vl2_plugin.h"

#include <QVariantMap>

namespace velisto::builtin_widgets {

inline const QString PLUGIN_ID = QStringLiteral("builtin.velisto.widgets");

// The six standard desktop widgets. The plugin object is the backend of every one of them; their
// QML asks it for the time through getDateTime.
class Plugin : public VL2Plugin
{
    Q_OBJECT

public:
    explicit Plugin(PluginAPI *api, QObject *parent = nullptr);

    // The manifest of the plugin, its name in the current language.
    [[nodiscard]] static QVariantMap manifest();

    void on_load() override;
    // Registers the six widget types in catalogue order. Run again after a change of language:
    // the catalogue keeps a known type and takes only its new name. Invokable by name, so the
    // plugin manager reaches it through the base class. Throws PluginError without a current plugin.
    Q_INVOKABLE void register_widgets();

public Q_SLOTS:
    // {hour, minute, second (two-digit strings), year, month, day, weekday (1 Monday .. 7 Sunday)}
    // of the runtime's wall clock at its last refresh.
    [[nodiscard]] QVariantMap getDateTime() const;
};

} // namespace velisto::builtin_widgets
