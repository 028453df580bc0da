// Release versions and version requirements as manifests and market answers give them. The first
// line of the input is read as a version, the rest as a requirement (and also as a version).
#include "fuzz_support.h"

#include "core/utils/release_version.h"
#include "core/utils/version_requirement.h"

using velisto::ReleaseVersion;
using velisto::VersionRequirement;

namespace {

void check_version(const QString &text)
{
    const auto version = ReleaseVersion::parse(text);
    if (!version)
        return;
    // The normalised form is a version equal to the original, and its own normal form.
    const QString normal = version->to_string();
    const auto again = ReleaseVersion::parse(normal);
    fuzz::require(again && *again == *version && again->to_string() == normal);
    fuzz::require(version->compare(*version) == 0);
    (void)version->public_version();
    (void)version->base_version();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::scratch_root();
    const QString input = QString::fromUtf8(fuzz::bytes(data, size));
    const qsizetype newline = input.indexOf(QLatin1Char('\n'));
    const QString first = newline < 0 ? input : input.left(newline);
    const QString rest = newline < 0 ? input : input.mid(newline + 1);

    check_version(first);
    check_version(rest);

    const auto requirement = VersionRequirement::parse(rest);
    if (!requirement)
        return 0;
    // The normalised requirement parses to the same clauses.
    const QString normal = requirement->to_string();
    const auto again = VersionRequirement::parse(normal);
    fuzz::require(again && again->to_string() == normal);
    if (const auto version = ReleaseVersion::parse(first)) {
        const bool holds = requirement->is_satisfied_by(*version);
        fuzz::require(again->is_satisfied_by(*version) == holds);
        fuzz::require(VersionRequirement::satisfies(first, rest) == std::optional<bool>(holds));
    }
    (void)requirement->filter(first.split(QLatin1Char(' ')));
    return 0;
}
