#include "core/platform/platform_integration.h"

#include "core/directories/paths.h"
#include "core/platform/icon_file.h"
#include "core/platform/windows_app_id.h"
#include "core/utils/logger.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QVariantMap>

namespace velisto {

namespace {

QString describe_lock_holder(const QVariant &info)
{
    if (info.isNull())
        return QStringLiteral("(lock information unavailable)");
    const QVariantMap map = info.toMap();
    // The two strings go into a single arg call, which fills both places at once, so a host name
    // containing %3 is not itself replaced.
    return QStringLiteral("pid %1, host %2, application %3")
        .arg(map.value(QStringLiteral("pid")).toLongLong())
        .arg(map.value(QStringLiteral("hostname")).toString(), map.value(QStringLiteral("appname")).toString());
}

} // namespace

PlatformIntegration::PlatformIntegration(QGuiApplication *app, const QString &lock_name, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_instance_guard(std::make_unique<SingleInstanceGuard>(lock_name))
{
    // With the default timeout this can hold up construction for about 100 ms when the lock is
    // taken.
    m_multi_instances = !m_instance_guard->try_acquire();
    if (m_multi_instances)
        log::error(QStringLiteral("Another instance is already running: %1")
                       .arg(describe_lock_holder(m_instance_guard->get_lock_info())));
}

PlatformIntegration::~PlatformIntegration() = default;

void PlatformIntegration::initialize()
{
    set_application_icon();
    set_windows_app_id();
}

QString PlatformIntegration::application_icon_path()
{
#if defined(Q_OS_MACOS)
    return {};
#elif defined(Q_OS_WIN)
    return paths::under(paths::IMAGES_PATH, QStringLiteral("logo.ico"));
#else
    return paths::under(paths::IMAGES_PATH, QStringLiteral("logo.png"));
#endif
}

void PlatformIntegration::set_application_icon()
{
    const QString path = application_icon_path();
    if (path.isEmpty() || !m_app)
        return;
    if (!QFileInfo::exists(path)) {
        log::warning(QStringLiteral("Application icon not found: %1").arg(path));
        return;
    }
    m_app->setWindowIcon(platform::read_icon_file(path));
}

void PlatformIntegration::set_windows_app_id()
{
    platform::set_windows_app_id(QString::fromLatin1(WINDOWS_APP_ID));
}

} // namespace velisto
