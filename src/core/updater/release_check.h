#pragma once

#include "core/updater/release_manifest.h"

#include <QString>
#include <QUrl>

#include <atomic>

namespace velisto::updater {

// Milliseconds without data after which reading the manifest fails.
inline constexpr int MANIFEST_TIMEOUT_MS = 5000;

struct ReleaseCheck
{
    ReleaseOffer offer;
    // The offered version differs from the running one (as text: an older release is offered too).
    bool update_available = false;
};

// The manifest URL to read: `configured`, or the built-in one when that is empty.
[[nodiscard]] QUrl manifest_url(const QString &configured);

// Reads the manifest and compares its version for `channel` with `running_version`. Blocking (a
// worker thread or a command-line tool); throws std::runtime_error with the reason on any failure
// (network, HTTP status, JSON, "Missing channel info").
[[nodiscard]] ReleaseCheck check_release(const QUrl &manifest, const QString &channel, const QString &running_version,
                                         const QString &platform, const std::atomic_bool *stop = nullptr);

} // namespace velisto::updater
