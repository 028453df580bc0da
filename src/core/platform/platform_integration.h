#pragma once

#include "core/platform/single_instance_guard.h"

#include <QObject>

#include <memory>

class QGuiApplication;

namespace velisto {

// Platform set-up done once at start: the single-instance lock (taken at construction), the
// application icon and, on Windows, the shell's application id.
class PlatformIntegration : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *WINDOWS_APP_ID = "org.velisto.app";

    explicit PlatformIntegration(QGuiApplication *app,
                                 const QString &lock_name = QString::fromLatin1(SingleInstanceGuard::DEFAULT_LOCK_NAME),
                                 QObject *parent = nullptr);
    ~PlatformIntegration() override;

    // Application icon, then the Windows application id.
    void initialize();

    [[nodiscard]] SingleInstanceGuard *instance_guard() const { return m_instance_guard.get(); }
    // True when another process held the lock at construction.
    [[nodiscard]] bool multi_instances() const { return m_multi_instances; }
    // The icon file used on this platform; empty where none is set (macOS).
    [[nodiscard]] static QString application_icon_path();

private:
    void set_application_icon();
    void set_windows_app_id();

    QGuiApplication *m_app;
    std::unique_ptr<SingleInstanceGuard> m_instance_guard;
    bool m_multi_instances = false;
};

} // namespace velisto
