#pragma once

#include <QByteArray>
#include <QString>

// The release manifest (`releases.json`): one record per channel with the newest release's version,
// the archive URL per platform key and the SHA-256 digest of each archive.
//     {"alpha": {"version": "2.0.1", "url": {"windows": "https://…/Velisto-2.0.1.zip"},
//                "sha256": {"windows": "<64 hex digits>"}}}
namespace velisto::updater {

// What the manifest offers this platform on one channel. `url` and `sha256` are empty when the
// record has none for the platform.
struct ReleaseOffer
{
    QString version;
    QString url;
    QString sha256;
};

// The platform key of the running system: the lower-case operating-system name ("windows",
// "darwin", "linux").
[[nodiscard]] QString platform_key();

// Reads the channel's record from a manifest document. Throws std::runtime_error with the reason:
// not JSON, not an object, or "Missing channel info" when the channel's record is absent or empty.
[[nodiscard]] ReleaseOffer read_release_offer(const QByteArray &manifest, const QString &channel,
                                              const QString &platform);

} // namespace velisto::updater
