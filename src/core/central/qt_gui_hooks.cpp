// Installs what the Qt Core part of the program (velisto_base) leaves to the GUI side: the plain
// values of QJSValue arguments from QML, and the system font. Linked as an object file into every
// program, test and harness that links velisto_core (src/CMakeLists.txt), so none can miss it.
#include "core/config/config_manager.h"
#include "core/utils/json_variant.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QJSValue>

namespace {

QVariant unwrap_script_value(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

QString system_font_family()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("Microsoft YaHei");
#else
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
#endif
}

// Runs before main(); the hooks themselves are constant-initialised, so the order is safe.
const bool hooks_installed = [] {
    velisto::json::set_script_value_converter(unwrap_script_value);
    velisto::config::ConfigManager::set_system_font_source(system_font_family);
    return true;
}();

} // namespace
