#pragma once

#include "core/windows/window_central.h"

namespace velisto {
class AppCentral;
}

// The program's AppCentral as the windows see it: every call goes to AppCentral, and its
// retranslate signal is passed on.
class AppCentralWindowLink : public WindowCentral
{
    Q_OBJECT

public:
    explicit AppCentralWindowLink(velisto::AppCentral &central, QObject *parent = nullptr);

    void setup_qml_context(TessUIWindow *window) override;
    [[nodiscard]] bool has_today_class_swaps() const override;
    void resolve_class_swap_restore(bool discard) override;
    void request_restart() override;
    [[nodiscard]] velisto::config::ConfigManager *configs() const override;
    [[nodiscard]] QObject *qml_central() override;
    [[nodiscard]] QObject *utils_backend() const override;
    [[nodiscard]] QObject *updater_bridge() const override;
    [[nodiscard]] velisto::WidgetListModel *widgets_model() const override;
    [[nodiscard]] velisto::ThemeSource *theme_source() const override;

private:
    velisto::AppCentral &m_central;
};
