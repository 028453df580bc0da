#pragma once

#include "core/config/config_manager.h"
#include "core/utils/services/app_translator.h"
#include "core/utils/services/utils_backend.h"
#include "core/widgets/theme_source.h"
#include "core/widgets/widget_list_model.h"
#include "core/windows/window_central.h"

#include <QList>
#include <QPointer>

class AppWindowManager;

// A central object for window tests: a real configuration (under the current installation root)
// translator and utilities backend, the standard QML context of the program as far as these exist, and a record
// of what the windows asked of it.
class FakeWindowCentral : public WindowCentral
{
    Q_OBJECT
    /// The translator, as AppCentral.translator.
    Q_PROPERTY(QObject *translator READ translator CONSTANT)
    /// No schedule runtime in window tests.
    Q_PROPERTY(QObject *scheduleRuntime READ scheduleRuntime CONSTANT)

public:
    explicit FakeWindowCentral(QObject *parent = nullptr);
    ~FakeWindowCentral() override;

    void setup_qml_context(TessUIWindow *window) override;
    [[nodiscard]] bool has_today_class_swaps() const override { return swaps_today; }
    void resolve_class_swap_restore(bool discard) override { resolutions.append(discard); }
    void request_restart() override { ++restarts; }
    [[nodiscard]] velisto::config::ConfigManager *configs() const override { return m_configs; }
    [[nodiscard]] QObject *qml_central() override { return this; }
    [[nodiscard]] QObject *utils_backend() const override { return m_utils_backend; }
    [[nodiscard]] velisto::WidgetListModel *widgets_model() const override { return widgets; }
    [[nodiscard]] velisto::ThemeSource *theme_source() const override { return themes; }

    [[nodiscard]] QObject *translator() const { return m_translator; }
    [[nodiscard]] QObject *scheduleRuntime() const { return nullptr; }

    QPointer<AppWindowManager> window_manager;
    // What a widgets window test gives the window (none by default).
    QPointer<velisto::WidgetListModel> widgets;
    QPointer<velisto::ThemeSource> themes;
    bool swaps_today = false;
    QList<bool> resolutions;
    int restarts = 0;
    int contexts = 0;
    int init_calls = 0;
    int quit_calls = 0;

public Q_SLOTS:
    void init() { ++init_calls; }
    void quit() { ++quit_calls; }
    void restart() { ++restarts; }

private:
    velisto::config::ConfigManager *m_configs;
    AppTranslator *m_translator;
    velisto::UtilsBackend *m_utils_backend;
};
