/*
 * Builds the real configuration, translator and utilities backend as children of one central
 * object, then publishes them to the QML engine of each window that asks for its context. Language
 * changes go from the translator to the retranslate signal or slot of the base class.
 */
#include "fake_window_central.h"

#include "core/directories/paths.h"
#include "core/windows/app_window_manager.h"
#include "tessui/tessui_translator.h"
#include "tessui/tessui_window.h"

#include <QQmlContext>

// The translator receives m_configs, so m_configs must stay declared before it in the class.
FakeWindowCentral::FakeWindowCentral(QObject *parent)
    : WindowCentral(parent)
    , m_configs(new velisto::config::ConfigManager(velisto::paths::under(velisto::paths::CONFIGS_PATH), QStringLiteral("configs.json"), this))
    , m_translator(new AppTranslator(
          m_configs, [](const QLocale &locale) { return std::make_unique<TessUITranslator>(locale); }, this))
    , m_utils_backend(new velisto::UtilsBackend(nullptr, nullptr, nullptr, this))
{
    connect(m_translator, &AppTranslator::languageChanged, this, &WindowCentral::retranslate);
    // Windows that ask the market (first run, Plugin Quarro) reach a loopback port where nothing
    // listens, never the real service; tests that want a market set their own.
    m_configs->set_json(QStringLiteral("network.quarro_url"), velisto::json::Json("http://127.0.0.1:1"));
}

FakeWindowCentral::~FakeWindowCentral() = default;

void FakeWindowCentral::setup_qml_context(TessUIWindow *window)
{
    ++contexts;
    window->engine()->addImportPath(velisto::paths::under(velisto::paths::QML_PATH));
    QQmlContext *context = window->engine()->rootContext();
    context->setContextProperty(QStringLiteral("Configs"), m_configs);
    context->setContextProperty(QStringLiteral("AppCentral"), this);
    // The window manager and widget model are read at this moment, so a test must assign them
    // before the window is set up; otherwise QML gets null.
    context->setContextProperty(QStringLiteral("WindowManager"), window_manager.data());
    context->setContextProperty(QStringLiteral("UtilsBackend"), m_utils_backend);
    context->setContextProperty(QStringLiteral("WidgetsModel"), widgets.data());
}
