#pragma once

#include <QMap>
#include <QString>

namespace velisto::updater {

// The network settings that choose where a release archive is fetched from.
struct MirrorSettings
{
    QMap<QString, QString> mirrors; // mirror key -> URL prefix (`network.mirrors`)
    QString current_mirror;         // `network.current_mirror`
    bool enabled = true;            // `network.mirror_enabled`
};

// The address to download `url` from. A release published on the code-hosting service (its host
// name contains `code_host`) goes through the current mirror when mirrors are configured and
// enabled: the mirror's prefix followed directly by the whole release URL. Anything else is
// fetched directly. Throws std::runtime_error when the current mirror names no configured mirror.
[[nodiscard]] QString download_source(const QString &url, const MirrorSettings &settings, const QString &code_host);

} // namespace velisto::updater
