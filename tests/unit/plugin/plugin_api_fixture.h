#pragma once

#include "core/central/app_central.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/vl2_plugin.h"
#include "core/utils/id.h"
#include "temp_root.h"

#include <QApplication>
#include <QVariantMap>

#include <memory>

// A temporary root with the application's central object (and so the one plugin facade).
struct PluginFixture
{
    explicit PluginFixture(const QString &main_qml = {})
    {
        velisto::AppCentralOptions options;
        options.lock_name = velisto::generate_id(QStringLiteral("tst_plugin")) + QStringLiteral(".lock");
        options.main_qml = main_qml;
        central = std::make_unique<velisto::AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()),
                                                        options);
    }

    [[nodiscard]] velisto::PluginAPI &api() const { return *central->plugin_api(); }

    // A C++ plugin as the loader leaves it before on_load: meta set, PATH the given folder.
    [[nodiscard]] std::unique_ptr<velisto::VL2Plugin> plugin(const QVariantMap &meta,
                                                             const std::optional<QString> &path = std::nullopt) const
    {
        auto made = std::make_unique<velisto::VL2Plugin>(&api());
        made->set_path(path);
        made->set_meta(meta);
        return made;
    }

    TempRoot root;
    std::unique_ptr<velisto::AppCentral> central;
};
