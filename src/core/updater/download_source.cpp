/*
 * Puts the chosen mirror's prefix before a release URL, or hands the URL back unchanged.
 */
#include "core/updater/download_source.h"

#include <QUrl>

#include <stdexcept>

namespace velisto::updater {

QString download_source(const QString &url, const MirrorSettings &settings, const QString &code_host)
{
    const QString host = QUrl(url).host();
    // Every text contains the empty text, so an empty code_host is ruled out first.
    const bool published_on_code_host = !code_host.isEmpty() && host.contains(code_host, Qt::CaseInsensitive);
    if (!published_on_code_host || settings.mirrors.isEmpty() || settings.current_mirror.isEmpty()
        || !settings.enabled)
        return url;
    const auto mirror = settings.mirrors.constFind(settings.current_mirror);
    if (mirror == settings.mirrors.constEnd())
        throw std::runtime_error(("Unknown download mirror: " + settings.current_mirror).toStdString());
    // No separator is added: the prefix must bring its own closing slash.
    return mirror.value() + url;
}

} // namespace velisto::updater
