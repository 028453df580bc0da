#pragma once

// Service addresses that are build settings (CMake cache variables VELISTO_MARKET_URL,
// VELISTO_RELEASE_MANIFEST_URL, VELISTO_MIRROR_GH_PROXY_URL, VELISTO_MIRROR_KKGITHUB_URL and
// VELISTO_MIRROR_GITFAST_URL, see README.md). They are the defaults of the `network` section and
// the built-in fallbacks of the market and updater when the stored key is empty. VELISTO_RELEASE_HOST
// is the host name of the code-hosting service that publishes the release archives: only archives
// from there go through a download mirror.

#ifndef VELISTO_MARKET_URL
#define VELISTO_MARKET_URL "https://quarro.velisto.app"
#endif
#ifndef VELISTO_RELEASE_MANIFEST_URL
#define VELISTO_RELEASE_MANIFEST_URL "https://releases.velisto.app/2/releases.json"
#endif
#ifndef VELISTO_MIRROR_GH_PROXY_URL
#define VELISTO_MIRROR_GH_PROXY_URL "https://gh-proxy.com/"
#endif
#ifndef VELISTO_MIRROR_KKGITHUB_URL
#define VELISTO_MIRROR_KKGITHUB_URL "https://kkgithub.com/"
#endif
#ifndef VELISTO_MIRROR_GITFAST_URL
#define VELISTO_MIRROR_GITFAST_URL "https://gitfast.top/"
#endif
#ifndef VELISTO_RELEASE_HOST
#define VELISTO_RELEASE_HOST "github.com"
#endif

namespace velisto::config {

inline constexpr const char *DEFAULT_MARKET_URL = VELISTO_MARKET_URL;
inline constexpr const char *DEFAULT_RELEASES_URL = VELISTO_RELEASE_MANIFEST_URL;
inline constexpr const char *DEFAULT_MIRROR_GH_PROXY = VELISTO_MIRROR_GH_PROXY_URL;
inline constexpr const char *DEFAULT_MIRROR_KKGITHUB = VELISTO_MIRROR_KKGITHUB_URL;
inline constexpr const char *DEFAULT_MIRROR_GITFAST = VELISTO_MIRROR_GITFAST_URL;
inline constexpr const char *RELEASE_HOST = VELISTO_RELEASE_HOST;

} // namespace velisto::config
