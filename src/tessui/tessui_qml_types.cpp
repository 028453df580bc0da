/*
 * Registers the QML types behind a std::call_once flag, so later calls return without registering
 * again. The singleton callback does not run at registration but when an engine first needs
 * ThemeManager, and it hands out the same manager to each engine.
 */
#include "tessui/tessui_qml_types.h"

#include "tessui/tessui_enums.h"
#include "tessui/tessui_icon_item.h"
#include "tessui/tessui_theme_manager.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <mutex>

namespace tessui {

void register_qml_types()
{
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr const char *uri = "TessUI.Native";
        qmlRegisterType<TessUIIconItem>(uri, 1, 0, "IconImage");
        // QML can read the enumeration values through this name, while an attempt to create a
        // TessUI object fails with the given text.
        qmlRegisterUncreatableMetaObject(TessUI::staticMetaObject, uri, 1, 0, "TessUI",
                                         QStringLiteral("TessUI holds enumerations only"));
        qmlRegisterSingletonType<TessUIThemeManager>(uri, 1, 0, "ThemeManager", [](QQmlEngine *, QJSEngine *) {
            TessUIThemeManager *manager = TessUIThemeManager::instance();
            // Shared by every engine and owned by the application: no engine may delete it.
            QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
            return static_cast<QObject *>(manager);
        });
    });
}

} // namespace tessui
