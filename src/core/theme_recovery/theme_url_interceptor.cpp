#include "core/theme_recovery/theme_url_interceptor.h"

#include "core/directories/paths.h"
#include "core/utils/clock.h"
#include "core/utils/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <exception>

namespace velisto {

namespace {

QString forward_slashes(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QUrl with_nonce(const QString &path, const QString &nonce)
{
    QUrl url = QUrl::fromLocalFile(path);
    url.setQuery(QStringLiteral("t=") + nonce);
    return url;
}

} // namespace

ThemeUrlInterceptor::ThemeUrlInterceptor(const QString &qml_root)
    : m_qml_root(forward_slashes(QDir::cleanPath(qml_root.isEmpty() ? paths::under(paths::QML_PATH) : qml_root)))
{
    renew_nonce();
}

// Takes no lock itself: set_theme() calls it with the mutex held, and the constructor before the
// object is shared.
void ThemeUrlInterceptor::renew_nonce()
{
    m_nonce = QString::number(clock::now().toMSecsSinceEpoch());
}

void ThemeUrlInterceptor::set_theme(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    if (folder.isEmpty()) {
        m_folder.clear();
        m_real_folder.clear();
        renew_nonce();
        return;
    }
    if (QFileInfo(folder).isDir()) {
        m_folder = forward_slashes(QDir::cleanPath(folder));
        m_real_folder = forward_slashes(QFileInfo(folder).canonicalFilePath());
        renew_nonce();
        log::info(QStringLiteral("Theme interceptor set to: %1").arg(m_folder));
        return;
    }
    log::warning(QStringLiteral("Invalid theme path set: %1").arg(folder));
    m_folder.clear();
    m_real_folder.clear();
}

QString ThemeUrlInterceptor::theme_folder() const
{
    QMutexLocker lock(&m_mutex);
    return m_folder;
}

QString ThemeUrlInterceptor::nonce() const
{
    QMutexLocker lock(&m_mutex);
    return m_nonce;
}

QUrl ThemeUrlInterceptor::intercept(const QUrl &url, DataType)
{
    try {
        return redirect(url);
    } catch (const std::exception &e) {
        log::error(QStringLiteral("Error intercepting URL %1: %2").arg(url.toString(), QString::fromUtf8(e.what())));
        return url;
    }
}

QUrl ThemeUrlInterceptor::redirect(const QUrl &url) const
{
    QString folder;
    QString real_folder;
    QString nonce;
    {
        QMutexLocker lock(&m_mutex);
        folder = m_folder;
        real_folder = m_real_folder;
        nonce = m_nonce;
    }
    if (folder.isEmpty())
        return url;
    const QString path = forward_slashes(url.toLocalFile());
    if (path.isEmpty())
        return url;
    const qsizetype marker = path.lastIndexOf(MARKER, -1, Qt::CaseInsensitive);
    if (marker < 0)
        return url;
    const QString relative = path.mid(marker);
    if (relative.compare(MARKER + QStringLiteral("/qmldir"), Qt::CaseInsensitive) == 0)
        return url;

    const QString fallback = m_qml_root + QLatin1Char('/') + relative;
    // The engine reads a module from its real location: a theme folder reached through a link
    // (an installation root whose src/qml links elsewhere) is still the theme. Rewriting its own
    // files would give them a new URL at every start, and Qt then compiles them and every file
    // that uses them again instead of taking them from its disk cache.
    if (path.startsWith(folder + QLatin1Char('/'), Qt::CaseInsensitive)
        || (!real_folder.isEmpty() && path.startsWith(real_folder + QLatin1Char('/'), Qt::CaseInsensitive))) {
        // Already inside the theme (a relative import of a theme file).
        if (QFileInfo::exists(path))
            return url;
        return QFileInfo::exists(fallback) ? with_nonce(fallback, nonce) : url;
    }
    const QString themed = folder + QLatin1Char('/') + relative;
    if (QFileInfo::exists(themed))
        return with_nonce(themed, nonce);
    if (QFileInfo::exists(fallback))
        return with_nonce(fallback, nonce);
    return url;
}

} // namespace velisto
